if(WIN32)
  tumblot_add_test(win32_text_file_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/win32_text_file_test.cpp
    LIBS tumblot_platform)
endif()
