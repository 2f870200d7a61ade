tumblot_add_test(output_methods_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/output_methods_test.cpp
  LIBS tumblot_engine tumblot_platform_memory)
