if(UNIX)
  tumblot_add_test(posix_native_services_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/posix_native_services_test.cpp
    LIBS tumblot_platform)
endif()
