tumblot_add_test(case_insensitive_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/case_insensitive_test.cpp
                 LIBS tumblot_text)
