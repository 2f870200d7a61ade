# SPDX-License-Identifier: MIT
# Package sets, sourced by the scripts.
# Building the program (scripts/run, scripts/package): the compiler, CMake, Qt, and what the
# program needs at run time (Qt's Japanese texts, a Japanese font).
BUILD_PACKAGES=(cmake g++ make)
QT_PACKAGES=(qt6-base-dev qt6-translations-l10n libxkbcommon-dev fonts-ipafont-gothic)
# The tests besides (scripts/test): GoogleTest, an HTML5 parser, a URL parser
# (links resolved as a browser does), the checkers of the installed tree, and an exFAT
# stick image mounted through FUSE (copies onto a file system that refuses names).
TEST_PACKAGES=(libgtest-dev libgmock-dev libgumbo-dev liburiparser-dev pkg-config
               desktop-file-utils appstream man-db file exfatprogs exfat-fuse)
# What a screen reader hears (scripts/test-accessibility): a virtual display, the session
# and accessibility buses, and the AT-SPI reader for Python.
ACCESSIBILITY_PACKAGES=(xvfb xauth dbus dbus-x11 at-spi2-core python3-pyatspi)
# The Debian package (scripts/package) and its checks (scripts/test-package).
PACKAGE_PACKAGES=(dpkg-dev file lintian)
