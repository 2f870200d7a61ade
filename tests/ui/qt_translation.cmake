if(TUMBLOT_WITH_QT)
  tumblot_add_test(qt_translation_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/qt_translation_test.cpp
    LIBS Qt6::Widgets)
endif()
