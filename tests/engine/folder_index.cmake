tumblot_add_test(folder_index_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/folder_index_test.cpp
  LIBS tumblot_engine)
