tumblot_add_test(run_parts_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/run_parts_test.cpp
  LIBS tumblot_engine)
