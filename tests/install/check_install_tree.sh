#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_install_tree.sh <build-folder> <version> <application-id> <install-prefix>
# Installs the build into a staging folder under the prefix it is configured for and checks
# the tree: the programs, the desktop entry, the icons, the AppStream metadata, the manual
# pages (in English and Japanese, naming where lnkforge is installed) and the licences.
set -euo pipefail
build="$1" version="$2" id="$3" prefix="$4"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" >/dev/null
root="$stage$prefix"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expected=(
  bin/tumblot
  bin/tumblot-window
  libexec/tumblot/lnkforge
  share/bash-completion/completions/tumblot
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  share/man/man1/tumblot.1.gz
  share/man/ja/man1/tumblot.1.gz
  share/man/man1/tumblot-window.1.gz
  share/man/ja/man1/tumblot-window.1.gz
  share/doc/tumblot/LICENSE
  share/doc/tumblot/LICENSE.Unicode
  "share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || fail "missing $file"
done
unexpected=$(cd "$root" && { find . -type f | sed 's|^\./||' | sort |
             grep -vxF -f <(printf '%s\n' "${expected[@]}") || true; })
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"

for size in 16 32 48 64 128 256; do
  file "$root/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size," ||
    fail "the ${size}px icon is not a ${size}x${size} PNG"
done
desktop="$root/share/applications/$id.desktop"
# The validator of the release the entry is built for, with nothing it says filtered out.
validation=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed: $validation"
[ -z "$validation" ] || fail "desktop entry: $validation"
for line in "Icon=$id" 'Categories=Qt;Utility;FileTools;'; do
  grep -qxF "$line" "$desktop" || fail "desktop entry lacks $line"
done
metainfo="$root/share/metainfo/$id.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" >/dev/null ||
  fail "AppStream metadata: $(appstreamcli validate --pedantic --no-net "$metainfo")"
for element in "<release version=\"$version\"" "docs/main-window.png</image>" \
               '<url type="bugtracker">' '<keyword>' '<control>keyboard</control>' \
               '<control>pointing</control>' '<name xml:lang="ja">' '<summary xml:lang="ja">' \
               '<p xml:lang="ja">'; do
  grep -qF "$element" "$metainfo" || fail "AppStream metadata lacks $element"
done
[ "$(grep -c '<description>' "$metainfo")" -eq 2 ] || fail "AppStream: the release has no description"
for page in man/man1/tumblot.1.gz man/ja/man1/tumblot.1.gz; do
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/share/$page" 2>&1 | col -b)
  grep -q "^TUMBLOT(1)" <<<"$text" || fail "man page $page: $text"
  grep -qF "$prefix/libexec/tumblot/lnkforge" <<<"$text" || fail "$page does not name $prefix/libexec/tumblot/lnkforge"
  ! grep -q "warning" <<<"$text" || fail "man page $page: $(grep warning <<<"$text")"
done
# Japanese text runs on across source lines with no space: a line of the Japanese page that
# ends in Japanese text before one that goes on with it ends in \c (the break that \: allows
# stays).
joins=$(zcat "$root/share/man/ja/man1/tumblot.1.gz" |
        awk 'previous !~ /^\./ && $0 !~ /^\./ && previous !~ /\\c$/ {print previous "|" $0} {previous = $0}' |
        LC_ALL=C.UTF-8 grep -P '[^\x00-\x7F](\\:)?\|[^\x00-\x7F]' || true)
[ -z "$joins" ] || fail "the Japanese manual page puts a space where these lines join: $joins"
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/share/man/man1/tumblot.1.gz" | col -b)
for section in "EXIT STATUS" "THE WINDOW" "SETTING.INI" "SHORTCUT MAKER" "COMMAND LINE" \
  "COMMAND-LINE OPTIONS" "COMMAND-LINE EXIT STATUS" "EXAMPLES"; do
  grep -qx "$section" <<<"$text" || fail "the manual page has no $section"
done
grep -q "MIT License" "$root/share/doc/tumblot/LICENSE" || fail "licence"
grep -q "UNICODE, INC. LICENSE AGREEMENT" "$root/share/doc/tumblot/LICENSE.Unicode" || fail "Unicode's licence"

# The installed programs report the version without a display.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/tumblot" --version)" = "Tumblot $version" ] ||
  fail "tumblot --version"
[ "$("$root/libexec/tumblot/lnkforge" --version)" = "lnkforge (Tumblot) $version" ] ||
  fail "lnkforge --version"
env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/tumblot" --help | grep -q -- "--version" ||
  fail "tumblot --help"

[ "$failures" -eq 0 ] && echo "installed tree complete"
exit "$failures"
