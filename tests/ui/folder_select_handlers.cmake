tumblot_add_test(folder_select_handlers_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/folder_select_handlers_test.cpp
  LIBS tumblot_ui_handlers)
