#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_command_line.sh <tumblot>
# Runs command lines against a small tree with no display and checks each outcome: the
# exit status, what standard output holds and what standard error says.
set -uo pipefail
program="$1"
temp="$(mktemp -d)"
# The build's program keeps its draw histories beside itself (a portable layout): the one
# the no-repeat case leaves is forgotten again.
trap '[ -z "${src:-}" ] || "$program" --forget -n 0 "$src" >/dev/null 2>&1; rm -rf "$temp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

src="$temp/src" dst="$temp/dst"
mkdir -p "$src/sub/deep" "$src/@eaDir" "$dst"
for i in 1 2 3 4 5; do
  printf '%s' "$i" >"$src/f$i.mp3"
  printf 'xx' >"$src/sub/s$i.JPG"
  printf 'x' >"$src/sub/deep/d$i.mp3"
  printf 'x' >"$src/@eaDir/t$i.mp3"
done

tumblot() {
  env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=en HOME="$temp/home" "$program" "$@" \
    >"$temp/out" 2>"$temp/err"
}

# status | lines on standard output (- for any) | text standard error holds (- for none
# expected) | arguments
while IFS='|' read -r status lines message arguments; do
  [ -n "$status" ] || continue
  eval "set -- $arguments"
  tumblot "$@"
  got=$?
  [ "$got" -eq "$status" ] || fail "$arguments: exit status $got, not $status ($(head -c 300 "$temp/err"))"
  if [ "$lines" != - ]; then
    count=$(grep -c '' "$temp/out")
    [ "$count" -eq "$lines" ] || fail "$arguments: $count lines, not $lines"
  fi
  if [ "$message" = - ]; then
    [ ! -s "$temp/err" ] || fail "$arguments: said $(cat "$temp/err")"
  else
    grep -qF -- "$message" "$temp/err" || fail "$arguments: no \"$message\" in $(cat "$temp/err")"
  fi
done <<TABLE
0|3|-|-n 3 "$src"
0|3|-|--count=3 "$src"
0|3|-|-n3 "$src"
0|3|-|-rn3 "$src"
1|5|-|"$src"
0|10|-|-r -n 10 -p '*.mp3' "$src"
0|15|-|-r -n 15 -p '*.mp3' -p '*.jpg' -E '@eaDir' "$src"
1|10|-|-r -n 30 -E deep -E '@EADIR' "$src"
1|0|-|-n 3 -p '*.none' "$src"
0|2|-|-s 0.000002 "$src"
0|7|-|-n 3 -m m3u8 "$src"
0|7|-|-n 3 -m m3u8-relative -o - "$src"
0|0|-|-n 2 "$src" "$dst"
0|0|-|-n 2 -m html "$src" "$dst"
0|0|-|-n 2 -m html-relative -o "$dst/page.html" "$src"
0|0|-|-n 2 -m m3u8 -o "$dst/list.m3u8" "$src"
0|0|-|-n 2 -m copy "$src" "$dst"
0|3|-|-n 3 --dry-run -m copy "$src" "$dst"
0|-|MB|-s 0.000004 --dry-run "$src"
0|3|-|-n 3 --seed 42 -- "$src"
0|3|seed: 42|-n 3 --seed 42 -v "$src"
0|3|-|-n 3 --no-repeat --per-folder --forget "$src"
0|3|-|-n 3 -q "$src"
0|-|-|--help
0|-|-|--version
2|0|not a number: x|-n x "$src"
2|0|not a number: -1|-n -1 "$src"
2|0|from 0 to 32767: 40000|-n 40000 "$src"
2|0|not a number: 1.5|-n 1.5 "$src"
2|0|no source folder|-n 3 ""
2|0|not a number: lots|-s lots "$src"
2|0|not a number: 1e999|-s 1e999 "$src"
2|0|not a number: abc|--seed abc "$src"
2|0|not a number: -5|--reserve -5 "$src"
2|0|cannot be given together|-n 3 -s 2 "$src"
2|0|unknown output method: zip|-m zip "$src"
2|0|copy needs a destination|-m copy "$src"
2|0|shortcut needs a destination|-m shortcut "$src"
2|0|html needs a destination|-m html "$src"
2|0|bogus|--bogus "$src"
2|0|no source folder|-n 3
2|0|too many arguments: extra|"$src" "$dst" extra
2|0|-o and a destination|-o x.txt "$src" "$dst"
2|0|folder separator|-p 'a/b' "$src"
3|0|$temp/missing|"$temp/missing"
3|0|not a folder|"$src" "$src/f1.mp3"
3|0|$temp/nowhere/list.txt|-o "$temp/nowhere/list.txt" "$src"
TABLE

# Standard output ends each path with a line feed, or with NUL with -0; the lists written
# to files have the window's CR LF; the playlists begin with #EXTM3U.
tumblot -n 5 -0 "$src"
[ "$(tr -cd '\0' <"$temp/out" | wc -c)" -eq 5 ] || fail "-0: not five NUL-ended paths"
touch "$src/two
lines"
tumblot -n 6 -0 "$src"
grep -qz 'two' "$temp/out" || fail "-0: a name holding a line feed was no candidate"
tumblot -n 6 "$src"
! grep -q 'two' "$temp/out" || fail "without -0 a name holding a line feed was listed"
tumblot -n 6 -0 --dry-run -m copy "$src" "$dst"
! grep -qz 'two' "$temp/out" || fail "a dry run of a copy took a name no copy run takes"
rm "$src/two"$'\n'"lines"
grep -q $'\r$' "$dst/List.txt" || fail "List.txt without CR LF"
[ "$(grep -c '' "$dst/List.txt")" -eq 2 ] || fail "List.txt does not hold two lines"
head -n 1 "$dst/list.m3u8" | grep -q '^#EXTM3U' || fail "the playlist has no #EXTM3U"
grep -q '^#EXTINF:' "$dst/list.m3u8" || fail "the playlist has no #EXTINF"

# Relative playlist entries name files that exist, seen from the playlist's folder.
mkdir -p "$dst/sub" && tumblot -r -n 4 -m m3u8-relative -o "$dst/sub/rel.m3u8" "$src"
while IFS= read -r line; do
  line=${line%$'\r'}
  case $line in '#'*) continue ;; esac
  [ -f "$dst/sub/$line" ] || fail "relative entry $line does not resolve"
done <"$dst/sub/rel.m3u8"

# The same seed on the same tree gives the same draw; the dry run names the very files
# the real run copies, in the same order.
tumblot -r -n 6 --seed 99 "$src" && cp "$temp/out" "$temp/first"
tumblot -r -n 6 --seed 99 "$src"
cmp -s "$temp/first" "$temp/out" || fail "--seed 99 drew otherwise the second time"
copies="$temp/copies" && mkdir "$copies"
tumblot -r -n 6 --seed 5 --dry-run -m copy "$src" "$copies" && cp "$temp/out" "$temp/dry"
[ -z "$(ls -A "$copies")" ] || fail "the dry run delivered something"
tumblot -r -n 6 --seed 5 -m copy "$src" "$copies" || fail "the copy run ended with $?"
while IFS= read -r path; do basename "$path"; done <"$temp/dry" | sort >"$temp/dry-names"
ls "$copies" | sort >"$temp/copied"
cmp -s "$temp/dry-names" "$temp/copied" || fail "the dry run and the copy run differ: $(paste "$temp/dry-names" "$temp/copied")"

# No settings file is read or written.
[ ! -e "$temp/home/.config/tumblot" ] || fail "a command-line run wrote the settings folder"
[ ! -e "$(dirname "$program")/Setting.ini" ] || fail "a command-line run wrote Setting.ini"

# --help lists every option within 80 columns.
tumblot --help
for option in --count --size --method --recursive --pattern --exclude --output --print0 \
  --seed --dry-run --no-repeat --forget --per-folder --number --fill --reserve --quiet \
  --verbose --help --version; do
  grep -q -- "$option" "$temp/out" || fail "--help does not list $option"
done
for language in en ja; do
  env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=$language "$program" --help >"$temp/help"
  # wc -L counts a wide character as two columns, as a terminal shows it.
  [ "$(LC_ALL=C.UTF-8 wc -L <"$temp/help")" -lt 80 ] || fail "--help ($language) is 80 columns or wider"
done

[ "$failures" -eq 0 ] && echo "every command line ended as expected"
exit "$failures"
