if(UNIX)
  tumblot_add_test(posix_volumes_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/posix_volumes_test.cpp
    LIBS tumblot_platform)
endif()
