tumblot_add_test(platform_error_assertions_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_error_assertions_test.cpp
  LIBS tumblot_platform)
