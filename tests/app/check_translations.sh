#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_translations.sh LUPDATE LRELEASE CATALOGUE TS [LUPDATE_OPTION...]
# Fails unless the translation TS is up to date with the texts catalogue (lupdate would
# change nothing), translates every text (lrelease finds none unfinished or empty) and
# leaves no Japanese in its translations.
set -euo pipefail
lupdate=$1 lrelease=$2 catalogue=$3 ts=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$ts" "$work/current.ts"
"$lupdate" "$@" "$catalogue" -ts "$work/current.ts" >/dev/null
if ! cmp -s "$ts" "$work/current.ts"; then
  echo "$ts is not up to date with $catalogue: build the update_translations target" >&2
  diff -u "$ts" "$work/current.ts" | head -n 40 >&2
  exit 1
fi

report=$("$lrelease" "$ts" -qm "$work/out.qm")
if ! grep -q ' 0 unfinished)' <<<"$report" || grep -q 'untranslated' <<<"$report"; then
  echo "$ts does not translate every text:" >&2
  echo "$report" >&2
  exit 1
fi

# Kana, kanji, CJK punctuation and full-width or half-width forms.
if grep -Pzo '<translation>[^<]*[\x{3000}-\x{30FF}\x{3400}-\x{9FFF}\x{FF00}-\x{FFEF}][^<]*</translation>' "$ts" |
   tr '\0' '\n' | grep .; then
  echo "$ts keeps Japanese in the translations above" >&2
  exit 1
fi
