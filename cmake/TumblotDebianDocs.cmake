# SPDX-License-Identifier: MIT
# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged tree: adds what Debian wants in
# usr/share/doc/tumblot beside the licence, the copyright file (the licence in Debian's
# format) and the compressed changelog.
set(doc ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/tumblot)
set(source ${CPACK_TUMBLOT_SOURCE_DIR})

file(READ ${source}/LICENSE licence)
# The licence text as a field's continuation lines: indented, a blank line as " .".
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" licence "${licence}")
configure_file(${source}/data/debian/copyright.in ${doc}/copyright @ONLY)
file(APPEND ${doc}/copyright " ${licence}")

execute_process(COMMAND date -R -u -d ${CPACK_TUMBLOT_RELEASE_DATE}
                OUTPUT_VARIABLE CPACK_TUMBLOT_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${source}/data/debian/changelog.in ${doc}/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${doc}/changelog COMMAND_ERROR_IS_FATAL ANY)
