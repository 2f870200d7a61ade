# SPDX-License-Identifier: MIT
# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged tree: adds what Debian wants in
# usr/share/doc/tumblot, the copyright file (the licence in Debian's format, which takes the
# place of the plain licence there), the compressed Debian changelog (the package has a
# Debian revision) and lintian's overrides.
set(doc ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/tumblot)
set(source ${CPACK_TUMBLOT_SOURCE_DIR})

file(READ ${source}/LICENSE licence)
# The licence text as a field's continuation lines: indented, a blank line as " .".
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" licence "${licence}")
configure_file(${source}/data/debian/copyright.in ${doc}/copyright @ONLY)
file(APPEND ${doc}/copyright " ${licence}")
file(REMOVE ${doc}/LICENSE)

execute_process(COMMAND date -R -u -d ${CPACK_TUMBLOT_RELEASE_DATE}
                OUTPUT_VARIABLE CPACK_TUMBLOT_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${source}/data/debian/changelog.in ${doc}/changelog.Debian @ONLY)
execute_process(COMMAND gzip -9nf ${doc}/changelog.Debian COMMAND_ERROR_IS_FATAL ANY)

set(overrides ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides)
configure_file(${source}/data/debian/lintian-overrides ${overrides}/tumblot COPYONLY)
