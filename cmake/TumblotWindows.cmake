# Windows only: version resources of the programs, and the folder that is shipped, installed with
#   cmake --install <build> --component tumblot_windows --prefix <folder>

# Adds the project version as the version information of `target`'s .exe.
function(tumblot_add_version_resource target description)
  foreach(part MAJOR MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
      set(PROJECT_VERSION_${part} 0)
    endif()
  endforeach()
  set(TUMBLOT_RC_VERSION
      "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${PROJECT_VERSION_TWEAK}")
  set(TUMBLOT_RC_NAME ${target})
  set(TUMBLOT_RC_DESCRIPTION "${description}")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()

# Beside tumblot.exe: the Qt DLLs it loads, the Windows platform and style plugins, Qt's
# Japanese translation with a qt.conf that points Qt at it, and the compiler's runtime DLLs
# that Qt's DLLs link to (tumblot.exe itself links it statically).
function(tumblot_install_windows_runtime)
  set(component COMPONENT tumblot_windows EXCLUDE_FROM_ALL)
  install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
          DESTINATION . ${component})
  install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms ${component})
  install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles ${component})

  find_file(TUMBLOT_QTBASE_JA qtbase_ja.qm
            PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} /usr/share/qt6/translations
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  install(FILES ${TUMBLOT_QTBASE_JA} DESTINATION translations ${component})
  install(FILES ${PROJECT_SOURCE_DIR}/ui/windows/qt.conf DESTINATION . ${component})

  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "The compiler does not know where ${dll} is")
    endif()
    install(FILES ${path} DESTINATION . ${component})
  endforeach()
endfunction()
