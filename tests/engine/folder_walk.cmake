tumblot_add_test(folder_walk_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/folder_walk_test.cpp
  LIBS tumblot_engine tumblot_platform_memory
  TIMEOUT 300)
