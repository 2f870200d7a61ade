tumblot_add_test(error_message_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/error_message_test.cpp
                 LIBS tumblot_platform)
