#!/usr/bin/env bash
# The command-line manners of the five programs, with no display and no Qt platform set, so a
# program that touched the window system before answering fails here: --help and --version
# print on standard output and exit 0; a bad command line prints one line on standard error,
# then the same usage as --help, and exits 2. Each speaks the language of --lang, else of the
# locale. Usage: standard_options_test.sh GAME_DIR VERSION
set -uo pipefail
game=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM SDL_VIDEODRIVER LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
export HOME="$work/home" XDG_DATA_HOME="$work/xdg"
mkdir -p "$HOME"
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# check PROGRAM STATUS STDOUT_FIRST_LINE_PATTERN STDERR_FIRST_LINE [ARGUMENTS...]
# The pattern is an extended regular expression; an empty STDERR_FIRST_LINE means no output.
check() {
  local program=$1 status=$2 out_pattern=$3 err_line=$4
  shift 4
  local shown="$program $*"
  timeout 60 "$game/$program" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" -eq "$status" ] || fail "$shown: exit status $got, not $status ($(head -c 300 "$work/err"))"
  if [ -n "$out_pattern" ]; then
    head -n 1 "$work/out" | grep -Eq -- "$out_pattern" || fail "$shown: stdout '$(head -n 1 "$work/out")' !~ $out_pattern"
  else
    [ -s "$work/out" ] && fail "$shown: wrote to stdout: $(head -n 2 "$work/out")"
  fi
  if [ -n "$err_line" ]; then
    [ "$(head -n 1 "$work/err")" = "$err_line" ] || fail "$shown: stderr '$(head -n 1 "$work/err")', not '$err_line'"
    # After the one line, the usage: the very text --help prints after the same arguments, so
    # in the same language (HELP_ARGS: other arguments, where these would be refused first).
    local help=("$@" --help)
    [ -n "${HELP_ARGS:-}" ] && read -ra help <<<"$HELP_ARGS"
    "$game/$program" "${help[@]}" >"$work/help" 2>/dev/null
    tail -n +2 "$work/err" | cmp -s - "$work/help" || fail "$shown: the usage on stderr differs from --help"
  else
    [ -s "$work/err" ] && fail "$shown: wrote to stderr: $(head -n 2 "$work/err")"
  fi
}

version_pattern="^[a-z]+ ${version//./\\.}( \(git [^)]+\))?\$"
for program in duskrift duskmap dusksetup dusksim duskpack; do
  check $program 0 "^usage: $program " "" --help
  check $program 0 "$version_pattern" "" --version
  check $program 2 "" "$program: unknown option --bogus" --bogus
  [ "$(timeout 60 "$game/$program" --version | wc -l)" -eq 1 ] || fail "$program --version: not one line"
done

# Each program's own mistakes, and --help wherever it stands.
check duskrift 2 "" "duskrift: --timedemo wants a replay file" --timedemo
check duskrift 2 "" "duskrift: --headless needs --timedemo" --headless
check duskrift 2 "" "duskrift: unexpected argument stray" stray
check dusksim 2 "" "dusksim: --mission wants a mission number from 1 to 26" --mission 27
check dusksim 2 "" "dusksim: give --mission N, --map FILE or --replay FILE"
check dusksim 0 "^usage: dusksim " "" --mission 3 --help
check duskpack 2 "" "duskpack: no command given"
check duskpack 2 "" "duskpack: unknown command frobnicate" frobnicate
check duskpack 2 "" "duskpack: extract wants BASE NAME OUT_FILE, not 1 argument" extract data/gamedat
check dusksetup 2 "" "dusksetup: unknown option --platform" --platform offscreen
check duskmap 0 "^duskmap $version" "" -style fusion --version

# The language: --lang wherever it stands, else the locale; the usage follows it.
for program in duskrift duskmap dusksetup dusksim duskpack; do
  check $program 2 "" "$program: 不明なオプション --bogus" --lang ja --bogus
  check $program 2 "" "$program: 不明なオプション --bogus" --bogus --lang=ja
  LANG=ja_JP.UTF-8 check $program 2 "" "$program: 不明なオプション --bogus" --bogus
  LANGUAGE=ja:en check $program 2 "" "$program: 不明なオプション --bogus" --bogus
  LANG=ja_JP.UTF-8 check $program 2 "" "$program: unknown option --bogus" --lang en --bogus
  LANG=ja_JP.UTF-8 check $program 0 "^使い方: $program " "" --help
  check $program 0 "^usage: $program " "" --lang en --help
  HELP_ARGS=--help check $program 2 "" "$program: --lang: \"fr_FR\" is not a language (ja or en)" --lang fr_FR
  HELP_ARGS="--lang ja --help" check $program 2 "" "$program: --lang には言語を指定してください: ja または en" --lang=ja --lang
done
check duskrift 2 "" "duskrift: --timedemo にはリプレイファイルを指定してください" --lang ja --timedemo
check dusksim 2 "" "dusksim: --mission には 1 から 26 のミッション番号を指定してください" --mission 27 --lang ja
check duskpack 2 "" "duskpack: extract の引数は BASE NAME OUT_FILE です（1 個ではありません）" --lang ja extract data/gamedat

# Help that cannot be written (standard output closed) is a failure, not silence and 0.
"$game/duskpack" --help >&- 2>/dev/null
[ $? -eq 1 ] || fail "duskpack --help with standard output closed did not exit 1"

[ $failures -eq 0 ] && echo "command-line test passed"
exit $((failures > 0))
