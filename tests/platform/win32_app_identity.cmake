if(WIN32)
  tumblot_add_test(win32_app_identity_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/win32_app_identity_test.cpp
    LIBS tumblot_platform)
endif()
