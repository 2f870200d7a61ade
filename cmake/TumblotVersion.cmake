# SPDX-License-Identifier: MIT
# The program's version, written here only; the main build and the fuzz build both take it
# from this file, and tumblot_configure_build_info writes it into the code.
set(TUMBLOT_VERSION 3.5.0.25)
set(TUMBLOT_RELEASE_DATE 2026-12-20)
# The desktop's name for the program: its desktop entry, icon and AppStream component.
set(TUMBLOT_APP_ID io.github.tumblot.tumblot)
set(TUMBLOT_HOMEPAGE https://github.com/tumblot/tumblot)

# Writes <binary-dir>/generated/platform/build_info.h from platform/build_info.h.in and
# returns its include folder in out_include_dir.
function(tumblot_configure_build_info root out_include_dir)
  include(GNUInstallDirs)
  string(REPLACE "." ";" parts ${TUMBLOT_VERSION})
  list(GET parts 0 TUMBLOT_VERSION_MAJOR)
  list(GET parts 1 TUMBLOT_VERSION_MINOR)
  list(GET parts 2 TUMBLOT_VERSION_REVISION)
  list(GET parts 3 TUMBLOT_VERSION_BUILD)
  # An installed tumblot finds lnkforge by this path relative to its own folder.
  file(RELATIVE_PATH TUMBLOT_INSTALLED_LNKFORGE_FOLDER ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_FULL_LIBEXECDIR}/tumblot)
  set(include_dir ${CMAKE_BINARY_DIR}/generated)
  configure_file(${root}/platform/build_info.h.in ${include_dir}/platform/build_info.h @ONLY)
  set(${out_include_dir} ${include_dir} PARENT_SCOPE)
endfunction()
