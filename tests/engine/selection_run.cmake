tumblot_add_test(selection_run_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/selection_run_test.cpp
  LIBS tumblot_engine tumblot_platform_memory)
