tumblot_add_test(folder_prefix_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/folder_prefix_test.cpp
                 LIBS tumblot_text)
