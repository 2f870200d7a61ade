if(TUMBLOT_WITH_QT)
  tumblot_add_test(about_form_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/about_form_test.cpp
    LIBS tumblot_ui tumblot_platform_memory)
endif()
