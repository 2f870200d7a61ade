# The selection run end to end on real temporary folders through the POSIX layer, with the
# real shortcut maker built beside it.
if(UNIX AND NOT CMAKE_CROSSCOMPILING)
  tumblot_add_test(selection_run_native_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/selection_run_native_test.cpp
    LIBS tumblot_engine tumblot_platform)
  target_compile_definitions(selection_run_native_test PRIVATE
    TUMBLOT_LNKFORGE_PATH="$<TARGET_FILE:lnkforge>")
  add_dependencies(selection_run_native_test lnkforge)
endif()
