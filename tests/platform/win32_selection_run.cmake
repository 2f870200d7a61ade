if(WIN32)
  tumblot_add_test(win32_selection_run_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/win32_selection_run_test.cpp
    LIBS tumblot_engine tumblot_platform)
endif()
