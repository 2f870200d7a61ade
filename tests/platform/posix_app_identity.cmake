if(UNIX)
  tumblot_add_test(posix_app_identity_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/posix_app_identity_test.cpp
    LIBS tumblot_platform)
endif()
