if(UNIX)
  tumblot_add_test(lnkforge_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/lnkforge_test.cpp
                   LIBS tumblot_platform LABELS native)
  target_compile_definitions(lnkforge_test PRIVATE LNKFORGE_PATH="$<TARGET_FILE:lnkforge>")
  add_dependencies(lnkforge_test lnkforge)
endif()
