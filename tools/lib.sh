# What the tools share. A tool sources it from the project's root, after its
# own `set -euo pipefail` and `cd`: . tools/lib.sh

# Stops the tool, saying why, under the tool's own name.
fail() {
	echo "${0##*/}: $*" >&2
	exit 1
}

# The version, from the one place that sets it: CMakeLists.txt's project().
project_version() {
	local version
	version=$(sed -n 's/^project(tetradix VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
	[ -n "$version" ] || fail "CMakeLists.txt's project() gives no version"
	echo "$version"
}

# The listing's total line for a count, as the program writes it.
total_line() {
	printf 'Total number of combinations : %s' "$1"
}

# Words of the manual page's own, that tell it from any other page.
manual_words() {
	printf 'distinct arrangement'
}

# Writes the batch session's entries into the file, as bench/batch_session.h
# makes them for the benchmarks, by the bench build's recorder.
batch_entries() {
	[ -f build/bench/CMakeCache.txt ] || cmake --preset bench >/dev/null
	cmake --build --preset bench --target tetradix_record >/dev/null
	build/bench/bench/tetradix_record "$1" /dev/null
}
