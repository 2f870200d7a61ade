if(WIN32)
  tumblot_add_test(win32_change_watch_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/win32_change_watch_test.cpp
    LIBS tumblot_engine tumblot_platform)
endif()
