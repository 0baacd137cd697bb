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

# Words of the manual page's own, that tell it from any other page.
manual_words() {
	printf 'distinct arrangement'
}

# The tool's temporary folder, $work, which goes on the tool's exit, however
# it comes, with every Wine server that the tool started by start_wine: a
# failed check leaves nothing running and nothing behind.
make_work() {
	work=$(mktemp -d)
	trap clean_up EXIT
}
wine_runs=()
clean_up() {
	local wine_run
	for wine_run in "${wine_runs[@]}"; do "$wine_run" --stop || true; done
	rm -rf "$work"
}

# Starts a build's Wine server by its wine-run; the tool's exit stops it,
# unless stop_wine has.
start_wine() {
	wine_runs+=("$1")
	"$1" --start || fail "$1 --start failed"
}
stop_wine() {
	local wine_run left=()
	for wine_run in "${wine_runs[@]}"; do
		[ "$wine_run" = "$1" ] || left+=("$wine_run")
	done
	wine_runs=("${left[@]}")
	"$1" --stop
}

# The gates that the tools apply, each one here so that tools/self-test can
# feed it what it must refuse.

# The folder of those known-bad cases, which the lint's sources leave out.
gate_fixtures=tests/gates

# Fails unless the text holds the line part; reads all of it first, so that
# no writer in a pipeline meets a closed pipe.
holds() {
	# An empty text would be found anywhere: a failed $(...) gives one.
	[ -n "$2" ] || fail "nothing to look for in: ${1:0:300}"
	grep -qF -- "$2" <<<"$1" || fail "no '$2' in: ${1:0:300}"
}

# Fails unless clang-format leaves each C++ file as it is.
formatted() {
	clang-format --dry-run --Werror "$@" || fail "clang-format would change the layout"
}

# Fails on any clang-tidy finding in the units, with the compile commands
# of the build folder.
tidy_clean() {
	clang-tidy -p "$1" --quiet "${@:2}" || fail "clang-tidy has findings"
}

# The configure presets that cmake offers, in the current folder.
configure_presets() {
	local listed
	listed=$(cmake --list-presets=configure) || fail "cmake lists no presets"
	# A preset without a display name is listed by its name alone.
	sed -n 's/^  "\([^"]*\)".*/\1/p' <<<"$listed"
}

# Fails unless the names are every configure preset that CMakePresets.json
# gives but the hidden ones, as cmake's own JSON reader reads them.
every_preset() {
	local given names script
	given=$(printf '%s\n' "$@" | sort)
	script=$(mktemp)
	cat >"$script" <<-'EOF'
		file(READ CMakePresets.json presets)
		string(JSON count LENGTH "${presets}" configurePresets)
		math(EXPR last "${count} - 1")
		foreach(i RANGE ${last})
		  string(JSON name GET "${presets}" configurePresets ${i} name)
		  string(JSON hidden ERROR_VARIABLE absent GET "${presets}" configurePresets ${i} hidden)
		  if(NOT hidden)
		    message("${name}")
		  endif()
		endforeach()
	EOF
	names=$(cmake -P "$script" 2>&1) || { rm -f "$script"; fail "CMakePresets.json: $names"; }
	rm -f "$script"
	names=$(sort <<<"$names")
	[ "$given" = "$names" ] ||
		fail "the presets $(tr '\n' ' ' <<<"$given")are not all of $(tr '\n' ' ' <<<"$names")"
}

# Each configure preset of a presets file but the hidden ones, as cmake's
# own JSON reader reads it, on a line: its name, whether it builds anything
# beyond the program (the tests, the benchmarks or the fuzzer: "checks" or
# "program"), and whether it makes warnings errors ("ON" or "OFF"). A
# preset gives a cache variable its own value, or else the first of its
# parents in order that gives one, as cmake resolves them.
preset_warnings() {
	local script said
	script=$(mktemp)
	cat >"$script" <<-'EOF'
		cmake_minimum_required(VERSION 3.25)
		file(READ "${presets_file}" presets)
		string(JSON count LENGTH "${presets}" configurePresets)
		math(EXPR last "${count} - 1")
		foreach(i RANGE ${last})
		  string(JSON name GET "${presets}" configurePresets ${i} name)
		  set("index_${name}" ${i})
		endforeach()
		function(resolve i variable out)
		  string(JSON kind ERROR_VARIABLE absent TYPE "${presets}" configurePresets ${i} cacheVariables ${variable})
		  if(NOT absent)
		    if(kind STREQUAL "OBJECT")
		      string(JSON value ERROR_VARIABLE none GET "${presets}" configurePresets ${i} cacheVariables ${variable} value)
		    elseif(kind STREQUAL "NULL")
		      set(value "")
		    else()
		      string(JSON value GET "${presets}" configurePresets ${i} cacheVariables ${variable})
		    endif()
		    set(${out} "${value}" PARENT_SCOPE)
		    return()
		  endif()
		  set(parents "")
		  string(JSON kind ERROR_VARIABLE none TYPE "${presets}" configurePresets ${i} inherits)
		  if(kind STREQUAL "STRING")
		    string(JSON parents GET "${presets}" configurePresets ${i} inherits)
		  elseif(kind STREQUAL "ARRAY")
		    string(JSON n LENGTH "${presets}" configurePresets ${i} inherits)
		    math(EXPR n_last "${n} - 1")
		    foreach(p RANGE ${n_last})
		      string(JSON parent GET "${presets}" configurePresets ${i} inherits ${p})
		      list(APPEND parents "${parent}")
		    endforeach()
		  endif()
		  foreach(parent IN LISTS parents)
		    if(NOT DEFINED "index_${parent}")
		      message(FATAL_ERROR "${parent}, which a preset inherits, is no configure preset")
		    endif()
		    resolve(${index_${parent}} ${variable} found)
		    if(DEFINED found)
		      set(${out} "${found}" PARENT_SCOPE)
		      return()
		    endif()
		  endforeach()
		  unset(${out} PARENT_SCOPE)
		endfunction()
		foreach(i RANGE ${last})
		  string(JSON name GET "${presets}" configurePresets ${i} name)
		  string(JSON hidden ERROR_VARIABLE absent GET "${presets}" configurePresets ${i} hidden)
		  if(hidden)
		    continue()
		  endif()
		  set(builds program)
		  foreach(part TETRADIX_BUILD_TESTS TETRADIX_BUILD_BENCHMARKS TETRADIX_BUILD_FUZZER)
		    resolve(${i} ${part} value)
		    if(value)
		      set(builds checks)
		    endif()
		  endforeach()
		  resolve(${i} TETRADIX_WARNINGS_AS_ERRORS value)
		  set(errors OFF)
		  if(value)
		    set(errors ON)
		  endif()
		  message("${name} ${builds} ${errors}")
		endforeach()
	EOF
	said=$(cmake -Dpresets_file="$1" -P "$script" 2>&1) || { rm -f "$script"; fail "$1: $said"; }
	rm -f "$script"
	echo "$said"
}

# Fails unless every build that CI makes to check the program (one with the
# tests, the benchmarks or the fuzzer) makes warnings errors, as the presets
# file gives them, and the release build, which the README has a user make,
# leaves them warnings, so that a newer compiler's new warning cannot break
# it.
warnings_as_errors() {
	local listed name builds errors
	listed=$(preset_warnings "$1")
	while read -r name builds errors; do
		case $name:$builds:$errors in
		release:*:ON) fail "$1: the release preset makes warnings errors" ;;
		*:checks:OFF) fail "$1: the preset $name leaves warnings as warnings, though CI builds it for its checks" ;;
		esac
	done <<<"$listed"
	grep -q '^release ' <<<"$listed" || fail "$1 gives no release preset"
}

# The warning probe (cmake/warning_probe.cpp) in a configured build folder:
# fails, or builds with a warning, as the second argument says.
warning_probe() {
	local folder=$1 expect=$2 log status=0
	log=$(mktemp)
	cmake --build "$folder" --target tetradix_warning_probe >"$log" 2>&1 || status=$?
	local said
	said=$(tail -5 "$log")
	grep -q 'unused variable' "$log" || status=none
	rm -f "$log"
	case $expect:$status in
	*:none) fail "no warning from the probe in $folder: $said" ;;
	warns:0 | fails:[1-9]*) ;;
	warns:*) fail "a warning fails the build in $folder: $said" ;;
	fails:*) fail "a warning does not fail the build in $folder" ;;
	esac
}

# Fails unless lintian finds no error or warning in the Debian package (info
# tags are shown).
lintian_clean() {
	lintian --fail-on error,warning --info "$1" || fail "lintian refuses $1"
}

# Fails unless the Windows program imports the system's KERNEL32 and the C
# runtime msvcrt alone: no DLL that a user would have to find.
windows_imports() {
	local headers imports
	headers=$(x86_64-w64-mingw32-objdump -p "$1") || fail "objdump cannot read $1"
	imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | sort -u | tr '\n' ' ')
	[ "$imports" = "KERNEL32.dll msvcrt.dll " ] || fail "$1 imports $imports"
}

# Fails if a text for a Windows user names what holds on POSIX alone: the
# terminal's type and database, termios and stty, signals, Ctrl-D, POSIX
# paths and commands.
windows_words() {
	local posix_only text named
	posix_only='TERM|TERMINFO|terminfo|termios|stty|tty|pty|Ctrl-D|SIG[A-Z]+|signals?|fg|man|printf|POSIX|libtinfo|ncurses|NFS|/dev/[a-z]+|/etc|/usr|/lib|~/\.[a-z]+'
	for text in "$@"; do
		if named=$(grep -nwE "$posix_only" "$text"); then
			fail "$text names what holds on POSIX alone: $named"
		fi
	done
}

# The limit that the batch session's budget, bench/budget, gives the figure.
budget_limit() {
	local limit
	limit=$(awk -v name="$1" '$1 == name { print $2; exit }' bench/budget) ||
		fail "no budget in $PWD/bench/budget"
	[[ $limit =~ ^[0-9]+(\.[0-9]+)?$ ]] || fail "bench/budget gives no limit for $1"
	echo "$limit"
}

# Fails when the figure passes its limit in bench/budget; at the limit, it
# passes.
within_budget() {
	local name=$1 figure=$2 limit
	limit=$(budget_limit "$name")
	[[ $figure =~ ^[0-9]+(\.[0-9]+)?$ ]] || fail "no figure for $name: '$figure'"
	awk -v figure="$figure" -v limit="$limit" 'BEGIN { exit !(figure <= limit) }' ||
		fail "the batch session's $name, $figure, passes the budget's $limit (bench/budget)"
}

# A run command, the build then the program, as a document gives it: the
# build is made, and the program, fed a short session, must write what the
# expected output says.
runs_session() {
	local run=$1 expected=$2 output
	quietly eval "${run%% && *}" </dev/null
	# From a here-string, written whole before the program starts: a writer
	# in a pipeline could meet a program that has already ended.
	output=$(eval "${run#* && }" <<<$'1234\n0') || fail "'$run' fails the session"
	[ "$output" = "$expected" ] ||
		fail "'$run' writes another session than expected: $(diff <(echo "$expected") <(echo "$output") | head -5)"
}
