# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Package sets, sourced by the scripts (which read the sets this file only defines).
# shellcheck disable=SC2034
# Building the program (scripts/run, scripts/package): the compiler, CMake, Qt with Qt
# Linguist's lupdate and lrelease (the English translation), and what the program needs at
# run time (Qt's Japanese texts, a Japanese font, and the condensed Latin face that the
# English window takes on Linux: a new machine has only DejaVu's core faces).
BUILD_PACKAGES=(cmake g++ make)
QT_PACKAGES=(qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libxkbcommon-dev fonts-ipafont-gothic
             fonts-dejavu-extra)
# The tests besides (scripts/test): GoogleTest, an HTML5 parser, a URL parser
# (links resolved as a browser does), the checkers of the installed tree, and an exFAT
# stick image mounted through FUSE (copies onto a file system that refuses names), and
# libfuse3 for the benchmarks' share that answers late.
TEST_PACKAGES=(libgtest-dev libgmock-dev libgumbo-dev liburiparser-dev pkg-config
               desktop-file-utils appstream man-db file exfatprogs exfat-fuse libfuse3-dev)
# The checks of the sources (scripts/check-format): the C++ formatter and the shell linter.
CHECK_PACKAGES=(clang-format shellcheck)
# What a screen reader hears (scripts/test-accessibility): a virtual display, the session
# and accessibility buses, and the AT-SPI reader for Python.
ACCESSIBILITY_PACKAGES=(xvfb xauth dbus dbus-x11 at-spi2-core python3-pyatspi)
# What the screen reader itself speaks (scripts/test-orca): Orca, speaking through
# espeak-ng, on a virtual display with the session and accessibility buses, driven by keys.
ORCA_PACKAGES=(xvfb xauth dbus dbus-x11 at-spi2-core orca speech-dispatcher-espeak-ng xdotool)
# The Debian package (scripts/package: debhelper builds it from debian/, and
# dpkg-buildpackage wants build-essential beside the Build-Depends) and its checks
# (scripts/test-package).
PACKAGE_PACKAGES=(build-essential dpkg-dev debhelper fakeroot file lintian xz-utils)
