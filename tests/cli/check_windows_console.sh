#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_windows_console.sh <shipped-folder> [codepage]
# The console program of the Windows zip under Wine, as cmd.exe and PowerShell start it:
# paths on standard output (redirectable), the exit statuses, a copy, and a list in the
# window's format (CR LF, the ANSI code page), through a folder with a Japanese name when
# Wine runs with the Japanese code page (codepage CP932). The caller sets WINEPREFIX and
# the locale.
set -uo pipefail
shipped="$1" codepage="${2:-CP1252}"
temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

folder=music
[ "$codepage" = CP932 ] && folder=音楽
src="$temp/$folder" dst="$temp/out"
mkdir -p "$src" "$dst"
for name in a.mp3 b.mp3 c.mp3; do echo "$name" >"$src/$name"; done
[ "$codepage" = CP932 ] && echo x >"$src/曲.mp3"
candidates=$(find "$src" -type f | wc -l)

cli() { wine "$shipped/tumblot-cli.exe" "$@" >"$temp/stdout" 2>"$temp/stderr"; }

cli -n 2 "$(windows_path "$src")"
status=$?
[ "$status" -eq 0 ] || fail "a list of 2: exit status $status ($(cat "$temp/stderr"))"
[ "$(grep -c '' "$temp/stdout")" -eq 2 ] || fail "a list of 2: $(cat "$temp/stdout")"
while IFS= read -r line; do
  line=${line%$'\r'}
  path=${line#Z:}
  [ -f "${path//\\//}" ] || fail "standard output names a file that is not there: $line"
done <"$temp/stdout"

cli -n 100 "$(windows_path "$src")"
status=$?
[ "$status" -eq 1 ] || fail "fewer candidates than asked: exit status $status"
[ "$(grep -c '' "$temp/stdout")" -eq "$candidates" ] || fail "not every candidate listed"

cli -n 2 -m copy "$(windows_path "$src")" "$(windows_path "$dst")"
status=$?
[ "$status" -eq 0 ] || fail "a copy of 2: exit status $status ($(cat "$temp/stderr"))"
[ "$(find "$dst" -type f | wc -l)" -eq 2 ] || fail "a copy of 2 made $(ls "$dst")"

rm -f "$dst"/*
cli -n "$candidates" "$(windows_path "$src")" "$(windows_path "$dst")"
[ -f "$dst/List.txt" ] || fail "no List.txt in DEST"
iconv -f "$codepage" -t UTF-8 "$dst/List.txt" >/dev/null || fail "List.txt is not in $codepage"
[ "$(grep -c $'\r$' "$dst/List.txt")" -eq "$candidates" ] || fail "List.txt: lines without CR LF"

cli -n x "$(windows_path "$src")"
status=$?
[ "$status" -eq 2 ] || fail "-n x: exit status $status"
grep -q "^tumblot: " "$temp/stderr" || fail "-n x: no message: $(cat "$temp/stderr")"
cli -m copy "$(windows_path "$src")"
status=$?
[ "$status" -eq 2 ] || fail "copy without DEST: exit status $status"
cli "$(windows_path "$temp/missing")"
status=$?
[ "$status" -eq 3 ] || fail "a missing SOURCE: exit status $status"
grep -q "missing" "$temp/stderr" || fail "a missing SOURCE is not named: $(cat "$temp/stderr")"

[ "$failures" -eq 0 ] && echo "the console program lists, copies and ends with its statuses"
exit "$failures"
