if(NOT WIN32)
  tumblot_add_test(folder_select_posix_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/folder_select_posix_test.cpp
    LIBS tumblot_ui_handlers)
endif()
