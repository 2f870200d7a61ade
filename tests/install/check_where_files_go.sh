#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_where_files_go.sh installed|portable <build-folder>
# Starts the program on the offscreen platform with HOME in a temporary folder (as root
# when the tests run as root), asks it to end with SIGTERM as a logout does, and checks
# where its settings went: an installed copy (staged under usr/, lnkforge in libexec)
# writes them to $XDG_CONFIG_HOME/tumblot and nothing into its program folder; a portable
# copy (tumblot and lnkforge side by side) writes them beside itself.
set -euo pipefail
layout="$1" build="$2"
temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT
if [ "$layout" = installed ]; then
  DESTDIR="$temp/stage" cmake --install "$build" --prefix /usr >/dev/null
  programs="$temp/stage/usr"
  program="$programs/bin/tumblot"
  expected_settings="$temp/home/.config/tumblot/Setting.ini"
else
  programs="$temp/portable"
  mkdir "$programs"
  cp "$build/bin/tumblot" "$build/bin/tumblot-window" "$build/bin/lnkforge" "$programs/"
  program="$programs/tumblot"
  expected_settings="$programs/Setting.ini"
fi
mkdir "$temp/home"
before=$(cd "$programs" && find . | sort)

env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$temp/home" \
  XDG_RUNTIME_DIR="$temp/runtime" QT_QPA_PLATFORM=offscreen "$program" 2>"$temp/stderr" &
pid=$!
# Until main has installed its handler (SigCgt, bit 15), SIGTERM would end the program
# untidily; a request after that closes the window as soon as it is shown.
for _ in $(seq 200); do
  caught=$(sed -n 's/^SigCgt:\s*//p' "/proc/$pid/status" 2>/dev/null || echo 0)
  (( (16#${caught:-0} >> 14) & 1 )) && break
  sleep 0.05
done
kill -TERM "$pid"
status=0
wait "$pid" || status=$?

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$temp/stderr")"
[ -s "$expected_settings" ] || fail "no settings at $expected_settings"
after=$(cd "$programs" && find . | sort)
if [ "$layout" = installed ]; then
  [ "$before" = "$after" ] || fail "new in the program folder: $(comm -13 <(echo "$before") <(echo "$after"))"
else
  [ "$(comm -13 <(echo "$before") <(echo "$after"))" = "./Setting.ini" ] ||
    fail "new beside the program: $(comm -13 <(echo "$before") <(echo "$after"))"
  [ ! -e "$temp/home/.config/tumblot" ] || fail "the portable copy wrote into ~/.config/tumblot"
fi
[ "$failures" -eq 0 ] && echo "$layout copy: settings in ${expected_settings#"$temp/"}"
exit "$failures"
