# What the tools share. A tool sources it from the project's root, after its
# own `set -euo pipefail` and `cd`: . tools/lib.sh

# Stops the tool, saying why, under the tool's own name.
fail() {
	echo "${0##*/}: $*" >&2
	exit 1
}

# Runs a command with its output held back, and shows that output when the
# command fails: a build says what broke on its standard output.
quietly() {
	local log status=0
	log=$(mktemp)
	"$@" >"$log" 2>&1 || status=$?
	if [ "$status" -ne 0 ]; then
		cat "$log" >&2
		rm -f "$log"
		fail "failed with status $status: $*"
	fi
	rm -f "$log"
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

# Writes the batch session's entries into the file: every entry from -9999
# to 9999 listed once, then 0. 0 comes first, since 0 at the later prompt
# ends the session. bench/batch_session.h makes the same for the
# benchmarks, and tools/instructions holds the two equal.
batch_entries() {
	{
		echo 0
		seq -9999 -1
		seq 1 9999
		echo 0
	} >"$1"
}
