if(UNIX)
  tumblot_add_test(posix_file_system_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/posix_file_system_test.cpp
    LIBS tumblot_platform)
endif()
