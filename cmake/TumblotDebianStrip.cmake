# SPDX-License-Identifier: MIT
# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged tree: strips the programs as dh_strip
# does, the symbols and the .comment and .note sections, which only name the compiler.
foreach(program ${CPACK_TUMBLOT_PROGRAMS})
  execute_process(COMMAND ${CPACK_TUMBLOT_STRIP} --remove-section=.comment --remove-section=.note
                          ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${program}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
