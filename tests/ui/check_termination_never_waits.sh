#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_termination_never_waits.sh <tumblot>
# Starts the program on the offscreen platform where its settings cannot be saved, asks it
# to end with SIGTERM, SIGINT and SIGHUP in turn (a logout, Ctrl+C, a closed terminal),
# and checks that it ends at once with status 0 and tells why the save failed on standard
# error, instead of waiting behind an error box nobody answers. Two places that refuse the
# save: XDG_CONFIG_HOME a file (an installed copy keeps its settings there), and a
# settings folder without write permission (as an ordinary user when the tests run as
# root, whom permission bits do not stop).
set -euo pipefail
program="$1"
temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT
# An installed copy: no lnkforge beside the program, so the settings go to XDG_CONFIG_HOME.
mkdir "$temp/bin" "$temp/home" "$temp/runtime" "$temp/xdg"
cp "$program" "$temp/bin/tumblot"
touch "$temp/config-file"
mkdir -m 0500 "$temp/xdg/tumblot"
chmod 0700 "$temp/runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$temp"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A damaged options file, whose box opens as the window is made.
mkdir -p "$temp/damaged/tumblot"
echo "fill=banana" >"$temp/damaged/tumblot/Options.ini"
chown -R "$(stat -c %u:%g "$temp")" "$temp/damaged"

# check <name> <signal> <signal number> <XDG_CONFIG_HOME> <text standard error must hold>
#   [seconds to wait after the handler is there, so that a box of the start is open]
check() {
  local name="$1" signal="$2" number="$3" config="$4" expected="$5" settle="${6:-0}"
  local err="$temp/stderr-$name-$signal"
  env -i PATH="$PATH" HOME="$temp/home" XDG_RUNTIME_DIR="$temp/runtime" \
    XDG_CONFIG_HOME="$config" LANG=C.UTF-8 LANGUAGE=ja QT_QPA_PLATFORM=offscreen \
    "${as_user[@]}" "$temp/bin/tumblot" 2>"$err" &
  local pid=$!
  # Until main has installed its handler (SigCgt), the signal would end the program
  # untidily.
  local caught
  for _ in $(seq 200); do
    caught=$(sed -n 's/^SigCgt:\s*//p' "/proc/$pid/status" 2>/dev/null || echo 0)
    (( (16#${caught:-0} >> (number - 1)) & 1 )) && break
    sleep 0.05
  done
  sleep "$settle"
  kill "-$signal" "$pid"
  local waited=0
  while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$name, SIG$signal: still running 10 s after the request"
    kill -KILL "$pid"
  fi
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$name, SIG$signal: exit status $status"
  [ -z "$expected" ] || grep -qF "$expected" "$err" ||
    fail "$name, SIG$signal: standard error lacks \"$expected\": $(cat "$err")"
}

for entry in TERM:15 INT:2 HUP:1; do
  signal="${entry%:*}" number="${entry#*:}"
  check config-file "$signal" "$number" "$temp/config-file" \
    "tumblot: Setting.ini を保存するフォルダを作成できませんでした。"
  check read-only-folder "$signal" "$number" "$temp/xdg" \
    "tumblot: ファイルを作成できませんでした。"
done
# A request while the start's box is open closes it and then the window, saving the settings.
check damaged-options TERM 15 "$temp/damaged" "" 1
[ -s "$temp/damaged/tumblot/Setting.ini" ] || fail "damaged-options: no Setting.ini saved"
[ "$failures" -eq 0 ] && echo "every request ended the program with the reason on standard error"
exit "$failures"
