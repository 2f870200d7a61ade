if(WIN32)
  tumblot_add_test(win32_lnkforge_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/win32_lnkforge_test.cpp
    LIBS tumblot_platform ole32 uuid)
  add_dependencies(win32_lnkforge_test lnkforge)
endif()
