tumblot_add_test(memory_file_system_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/memory_file_system_test.cpp
  LIBS tumblot_platform_memory)
