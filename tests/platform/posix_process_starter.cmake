if(UNIX)
  tumblot_add_test(posix_process_starter_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/posix_process_starter_test.cpp
    LIBS tumblot_platform)
endif()
