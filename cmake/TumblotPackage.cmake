# SPDX-License-Identifier: MIT
# The Debian package, made by CPack from the install rules (scripts/package):
# tumblot_<version>_<arch>.deb. The library dependencies are computed from the binaries
# (dpkg-shlibdeps); the ones that are not libraries are listed here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumblot)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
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
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TUMBLOT_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Japanese texts, a Japanese font, the X11 (xcb) platform plugin, which Debian ships
# in libqt6gui6; the Wayland plugin is welcome but X11 (XWayland) is enough.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, fonts-ipafont-gothic | fonts-noto-cjk | fonts-vlgothic, libqt6gui6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# Debian's copyright file and changelog, written into the staged tree.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/TumblotDebianDocs.cmake)
set(CPACK_TUMBLOT_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_TUMBLOT_HOMEPAGE ${TUMBLOT_HOMEPAGE})
set(CPACK_TUMBLOT_RELEASE_DATE ${TUMBLOT_RELEASE_DATE})
include(CPack)
