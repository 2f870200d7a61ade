if(WIN32)
  tumblot_add_test(win32_file_system_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/win32_file_system_test.cpp
    LIBS tumblot_platform)
endif()
