#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_qt_options.sh <build-folder>
# The window system's standard options (-platform, -style, and -session, with which a
# session manager restarts a program) start the program; it ends tidily on SIGTERM and
# saves its settings. What is left after them is refused as before, and --help and
# --version still answer without a display.
set -euo pipefail
build="$1"
temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

programs="$temp/portable"
mkdir "$programs" "$temp/home"
cp "$build/bin/tumblot" "$build/bin/tumblot-window" "$build/bin/lnkforge" "$programs/"
run() {
  env -u XDG_CONFIG_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$temp/home" \
    XDG_RUNTIME_DIR="$temp/runtime" "$@"
}

# Starts the program with the options given, waits until it takes SIGTERM (SigCgt bit
# 15), sends it, and checks the exit status and the settings written.
starts_and_ends() {
  rm -f "$programs/Setting.ini"
  (exec env -u XDG_CONFIG_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$temp/home" \
     XDG_RUNTIME_DIR="$temp/runtime" "$@" "$programs/tumblot" "${options[@]}" 2>"$temp/stderr") &
  local pid=$! status=0 caught
  for _ in $(seq 200); do
    caught=$(sed -n 's/^SigCgt:\s*//p' "/proc/$pid/status" 2>/dev/null || echo 0)
    (( (16#${caught:-0} >> 14) & 1 )) && break
    sleep 0.05
  done
  sleep 0.3  # the options are read after the handler is installed
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "${options[*]}: exit status $status: $(cat "$temp/stderr")"
  [ -s "$programs/Setting.ini" ] || fail "${options[*]}: no settings saved"
}

options=(-platform offscreen); starts_and_ends
options=(-style Fusion); starts_and_ends QT_QPA_PLATFORM=offscreen
options=(-session 1234abcd_5678); starts_and_ends QT_QPA_PLATFORM=offscreen

# Anything else makes a command-line run, with the window system's options taken out
# first: an unknown option is a usage error, a stray argument a source folder.
status=0
run QT_QPA_PLATFORM=offscreen "$programs/tumblot" -style Fusion --bogus 2>"$temp/stderr" || status=$?
[ "$status" -eq 2 ] || fail "--bogus: exit status $status"
grep -q "bogus" "$temp/stderr" || fail "--bogus: $(cat "$temp/stderr")"
status=0
run QT_QPA_PLATFORM=offscreen "$programs/tumblot" -platform offscreen stray 2>"$temp/stderr" || status=$?
[ "$status" -eq 3 ] || fail "stray argument: status $status"
grep -q "stray" "$temp/stderr" || fail "stray argument: $(cat "$temp/stderr")"

# --help and --version need no display.
run "$programs/tumblot" --version | grep -q "^Tumblot " || fail "--version"
run "$programs/tumblot" -style Fusion --help | grep -q -- "--version" || fail "--help"

[ "$failures" -eq 0 ] && echo "the window system's options are taken"
exit "$failures"
