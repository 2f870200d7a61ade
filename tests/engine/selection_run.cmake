# The candidate cap is tested on a generated listing of 16 million names: some 20 s under
# the sanitizers.
tumblot_add_test(selection_run_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/selection_run_test.cpp
  LIBS tumblot_engine tumblot_platform_memory TIMEOUT 300)
