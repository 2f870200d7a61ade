tumblot_add_test(path_style_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/path_style_test.cpp
                 LIBS tumblot_platform)
