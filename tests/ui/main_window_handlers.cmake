tumblot_add_test(main_window_handlers_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main_window_handlers_test.cpp
  LIBS tumblot_ui_handlers)
