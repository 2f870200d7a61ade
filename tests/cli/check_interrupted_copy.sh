#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_interrupted_copy.sh <tumblot>
# SIGINT, and SIGTERM, during a copy of large files end the run as a close of the window
# does: exit status 130, every copy in the destination whole, nothing under the name of
# the copy that was under way and no temporary left.
set -uo pipefail
program="$1"
temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$temp/src"
for i in 1 2 3 4 5 6; do head -c 160M /dev/urandom >"$temp/src/big$i.bin"; done

# One run with signal, its exit status and number of copies left in status and copied;
# false when the signal came after the whole copy (a machine fast enough, or a loaded one
# slow to ask), which the caller tries again.
interrupted_run() {
  local signal=$1 dst=$2
  rm -rf "$dst"
  mkdir "$dst"
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$temp/home" "$program" -n 6 -m copy "$temp/src" "$dst" \
    2>"$temp/err" &
  pid=$!
  # Signalled as soon as the first copy is under way.
  for _ in $(seq 500); do
    [ -n "$(ls -A "$dst")" ] || [ -n "$(find /proc/$pid/fd -lname "$dst/*" 2>/dev/null)" ] && break
    sleep 0.01
  done
  kill -s "$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  copied=$(find "$dst" -mindepth 1 | wc -l)
  ! { [ "$status" -eq 0 ] && [ "$copied" -eq 6 ]; }
}

for signal in INT TERM; do
  dst="$temp/dst-$signal"
  for _attempt in 1 2 3; do
    interrupted_run "$signal" "$dst" && break
  done
  [ "$status" -eq 130 ] || fail "SIG$signal: exit status $status ($(cat "$temp/err"))"
  [ "$copied" -lt 6 ] || fail "SIG$signal came after the whole run: nothing was interrupted"
  for copy in "$dst"/* "$dst"/.[!.]*; do
    [ -e "$copy" ] || continue
    cmp -s "$copy" "$temp/src/$(basename "$copy")" || fail "SIG$signal left $(basename "$copy") not whole"
  done
done

[ "$failures" -eq 0 ] && echo "an interrupted copy leaves only whole copies"
exit "$failures"
