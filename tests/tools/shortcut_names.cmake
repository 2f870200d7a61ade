tumblot_add_test(shortcut_names_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/shortcut_names_test.cpp
  LIBS lnkforge_names)
