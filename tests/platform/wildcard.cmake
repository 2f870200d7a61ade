tumblot_add_test(wildcard_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/wildcard_test.cpp
                 LIBS tumblot_platform)
