#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_install_tree.sh <build-folder> <version> <application-id>
# Installs the build into a staging folder under /usr and checks the tree: the programs,
# the desktop entry, the icons, the AppStream metadata, the manual pages and the licence.
set -euo pipefail
build="$1" version="$2" id="$3"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
root="$stage/usr"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expected=(
  bin/tumblot
  libexec/tumblot/lnkforge
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  share/man/man1/tumblot.1.gz
  share/man/man1/lnkforge.1.gz
  share/doc/tumblot/LICENSE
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
desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop entry"
grep -qx "Icon=$id" "$root/share/applications/$id.desktop" || fail "desktop entry names another icon"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "AppStream metadata: $(appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml")"
grep -q "<release version=\"$version\"" "$root/share/metainfo/$id.metainfo.xml" || fail "release"
grep -q "docs/main-window.png</image>" "$root/share/metainfo/$id.metainfo.xml" || fail "screenshot"
for page in tumblot lnkforge; do
  text=$(MANWIDTH=80 man -l "$root/share/man/man1/$page.1.gz" 2>&1 | col -b)
  grep -q "^NAME" <<<"$text" || fail "man page $page: $text"
  grep -q "$page" <<<"$text" || fail "man page $page: $text"
  ! grep -q "warning" <<<"$text" || fail "man page $page: $text"
done
grep -q "MIT License" "$root/share/doc/tumblot/LICENSE" || fail "licence"

# The installed programs report the version without a display.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/tumblot" --version)" = "Tumblot $version" ] ||
  fail "tumblot --version"
[ "$("$root/libexec/tumblot/lnkforge" --version)" = "lnkforge (Tumblot) $version" ] ||
  fail "lnkforge --version"
env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/tumblot" --help | grep -q -- "--version" ||
  fail "tumblot --help"

[ "$failures" -eq 0 ] && echo "installed tree complete"
exit "$failures"
