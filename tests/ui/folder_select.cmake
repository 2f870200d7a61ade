if(TUMBLOT_WITH_QT)
  tumblot_add_test(folder_select_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/folder_select_test.cpp
    LIBS tumblot_ui tumblot_platform_memory)
endif()
