#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_completion.sh <completion-file>
# Loads the bash completion and asks it what a user's Tab would: the options, the methods
# after -m, and folders for SOURCE.
set -uo pipefail
# shellcheck source=/dev/null
source "$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT

complete_words() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _tumblot 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}"
}

[ "$(complete -p tumblot)" = "complete -F _tumblot tumblot" ] || fail "not bound to tumblot"
complete_words tumblot --dr | grep -qx -- --dry-run || fail "--dr does not complete to --dry-run"
complete_words tumblot --no | grep -qx -- --no-repeat || fail "--no-repeat"
[ "$(complete_words tumblot -m m3 | sort | tr '\n' ' ')" = "m3u8 m3u8-relative " ] ||
  fail "-m m3 gives $(complete_words tumblot -m m3)"
complete_words tumblot --method h | grep -qx html-relative || fail "--method h"
mkdir "$temp/Music" && touch "$temp/Musicfile"
[ "$(complete_words tumblot -r "$temp/Mus")" = "$temp/Music" ] || fail "SOURCE is not completed as a folder"
[ -z "$(complete_words tumblot -n "")" ] || fail "-n offers words for its number"

[ "$failures" -eq 0 ] && echo "the completion offers options, methods and folders"
exit "$failures"
