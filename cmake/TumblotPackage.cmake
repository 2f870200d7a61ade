# SPDX-License-Identifier: MIT
# The Debian package, made by CPack from the install rules (scripts/package):
# tumblot_<version>-<revision>_<arch>.deb. The library dependencies are computed from the
# binaries (dpkg-shlibdeps); the ones that are not libraries are listed here. The package
# installs where the build is configured to install (scripts/package: /usr), so the paths
# written into the program and its manual pages are the package's own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumblot)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Debian revision: the first packaging of this upstream version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "Tumblot developers")
set(CPACK_PACKAGE_CONTACT "Tumblot developers <tumblot@users.noreply.github.com>"
    CACHE STRING "The package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw files at random from a folder and copy, link or list them")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Tumblot draws files at random from a folder, optionally from its whole\n"
       "tree, until a number of files or a total size is reached, and delivers\n"
       "them: copied into a destination folder, as symbolic links, as a list of\n"
       "paths, or as an HTML page of links. Its window is in Japanese.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tumblot)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TUMBLOT_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A Japanese font, without which the captions show as boxes. The X11 (xcb) platform plugin
# comes with libqt6gui6, which dpkg-shlibdeps names. Qt's Japanese texts (its dialogs'
# buttons) and the Wayland plugin (X11 through XWayland is enough) are recommended, as
# Debian's Qt programs do.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk | fonts-vlgothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# Run on the staged tree: the binaries stripped as dh_strip does, Debian's copyright file
# and changelog. SOURCE_DATE_EPOCH (scripts/package takes the last commit's time) sets
# the times of the packed files.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/TumblotDebianStrip.cmake
                            ${PROJECT_SOURCE_DIR}/cmake/TumblotDebianDocs.cmake)
set(CPACK_TUMBLOT_STRIP ${CMAKE_STRIP})
set(CPACK_TUMBLOT_PROGRAMS ${CMAKE_INSTALL_BINDIR}/tumblot ${CMAKE_INSTALL_BINDIR}/tumblot-window
                           ${CMAKE_INSTALL_LIBEXECDIR}/tumblot/lnkforge)
set(CPACK_TUMBLOT_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_TUMBLOT_HOMEPAGE ${TUMBLOT_HOMEPAGE})
set(CPACK_TUMBLOT_RELEASE_DATE ${TUMBLOT_RELEASE_DATE})
include(CPack)
