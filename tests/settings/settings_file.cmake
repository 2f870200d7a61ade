tumblot_add_test(settings_file_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings_file_test.cpp
  LIBS tumblot_settings tumblot_ui_handlers)
