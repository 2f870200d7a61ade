if(TUMBLOT_WITH_QT)
  tumblot_add_test(main_window_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/main_window_test.cpp
    LIBS tumblot_ui)
endif()
