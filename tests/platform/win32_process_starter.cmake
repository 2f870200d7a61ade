if(WIN32)
  # The program the tests start: it reports the arguments it received.
  add_executable(win32_args_probe ${CMAKE_CURRENT_LIST_DIR}/win32_args_probe.cpp)
  tumblot_add_test(win32_process_starter_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/win32_process_starter_test.cpp
    LIBS tumblot_platform)
  add_dependencies(win32_process_starter_test win32_args_probe lnkforge)
endif()
