# SPDX-License-Identifier: MIT
# Windows only: version resources of the programs, the folder that is shipped, installed with
#   cmake --install <build> --component tumblot_windows --prefix <folder>
# and the build folder's setup for running the Qt programs under Wine.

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

# The full path of one of the compiler's runtime DLLs.
function(tumblot_mingw_runtime_dll out dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler does not know where ${dll} is")
  endif()
  get_filename_component(path ${path} REALPATH)
  set(${out} ${path} PARENT_SCOPE)
endfunction()

# Qt's Japanese translation: Qt's own when it has one, else the build machine's.
macro(tumblot_find_qtbase_ja)
  find_file(TUMBLOT_QTBASE_JA qtbase_ja.qm
            PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} /usr/share/qt6/translations
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endmacro()

# Beside tumblot.exe: the Qt DLLs it loads, the Windows platform and style plugins, Qt's
# Japanese translation with a qt.conf that points Qt at it, and the compiler's runtime DLLs
# that Qt's DLLs link to (tumblot.exe itself links it statically).
function(tumblot_install_windows_runtime)
  set(component COMPONENT tumblot_windows EXCLUDE_FROM_ALL)
  install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
          DESTINATION . ${component})
  install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms ${component})
  install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles ${component})
  tumblot_find_qtbase_ja()
  install(FILES ${TUMBLOT_QTBASE_JA} DESTINATION translations ${component})
  install(FILES ${PROJECT_SOURCE_DIR}/ui/windows/qt.conf DESTINATION . ${component})
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    tumblot_mingw_runtime_dll(path ${dll})
    install(FILES ${path} DESTINATION . ${component})
  endforeach()
endfunction()

# The programs in the build folder run under Wine as they would in the shipped folder: Qt's
# DLLs and the compiler's runtime beside them, and a qt.conf that points Qt at its plugins and
# the Japanese translation. The Qt tests get the environment `out`: Wine hides QT_* variables
# from its programs and hands WINEQT_* over as QT_*. Their output goes to stderr (a Windows Qt
# program logs to the debugger otherwise), and the offscreen platform gets a Japanese font.
function(tumblot_prepare_wine_build_folder out)
  foreach(module Core Gui Widgets Test)
    get_target_property(dll Qt6::${module} LOCATION)
    file(COPY ${dll} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  endforeach()
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    tumblot_mingw_runtime_dll(path ${dll})
    file(COPY ${path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  endforeach()
  tumblot_find_qtbase_ja()
  get_filename_component(translations ${TUMBLOT_QTBASE_JA} DIRECTORY)
  file(CONFIGURE OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/qt.conf CONTENT
       "[Paths]\nPrefix = Z:${QT6_INSTALL_PREFIX}\nTranslations = Z:${translations}\n")

  find_path(TUMBLOT_JAPANESE_FONT_DIR ipag.ttf PATHS /usr/share/fonts/opentype/ipafont-gothic
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(${out} WINEQT_QPA_PLATFORM=offscreen WINEQT_FORCE_STDERR_LOGGING=1
      WINEQT_QPA_FONTDIR=Z:${TUMBLOT_JAPANESE_FONT_DIR} PARENT_SCOPE)
endfunction()
