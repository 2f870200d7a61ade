tumblot_add_test(about_form_handlers_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/about_form_handlers_test.cpp
  LIBS tumblot_ui_handlers)
