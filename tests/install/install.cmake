# The installed tree (cmake --install into a staging folder) and where an installed and a
# portable copy of the program keep their files when they run.
# The Windows build ships its own folder (the tumblot_windows component) and is tried by
# scripts/test-windows instead.
if(TARGET tumblot AND NOT WIN32)
  add_test(NAME install_tree
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_install_tree.sh
                   ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${TUMBLOT_APP_ID})
  foreach(layout installed portable)
    add_test(NAME ${layout}_copy_keeps_its_files
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_where_files_go.sh ${layout}
                     ${CMAKE_BINARY_DIR})
  endforeach()
  set_tests_properties(install_tree installed_copy_keeps_its_files
                       portable_copy_keeps_its_files PROPERTIES LABELS native TIMEOUT 120)
endif()
