if(WIN32)
  add_executable(win32_registry_test ${CMAKE_CURRENT_LIST_DIR}/win32_registry_test.cpp)
  target_link_libraries(win32_registry_test PRIVATE tumblot_ui_handlers tumblot_platform
    tumblot_test_support GTest::gtest_main)
  add_dependencies(win32_registry_test win32_args_probe)
  # The system-information tests set and restore the same values of the prefix's registry:
  # run side by side, one would find the other's values and restore them wrongly.
  gtest_discover_tests(win32_registry_test DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED win32_registry_values
      RESOURCE_LOCK win32_sysinfo_values)

  # The values the test reads, written into the Wine prefix's registry with reg.exe.
  set(key "HKLM\\SOFTWARE\\Tumblot Tests")
  string(REPEAT "f" 1023 fits)
  string(REPEAT "o" 1100 oversized)
  set(values
    "Command|REG_SZ|C:\\Program Files\\Common Files\\msinfo32.exe"
    "Number|REG_DWORD|305419896"
    "Fits|REG_SZ|${fits}"
    "Oversized|REG_SZ|${oversized}"
    "Japanese|REG_SZ|C:\\写真")
  foreach(value IN LISTS values)
    string(REPLACE "|" ";" fields "${value}")
    list(GET fields 0 name)
    list(GET fields 1 type)
    list(GET fields 2 data)
    add_test(NAME win32_registry_add_${name}
      COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} reg add ${key} /v ${name} /t ${type} /d ${data} /f)
    set_tests_properties(win32_registry_add_${name} PROPERTIES
      FIXTURES_SETUP win32_registry_values RESOURCE_LOCK win32_registry TIMEOUT 60)
  endforeach()
  add_test(NAME win32_registry_delete
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} reg delete ${key} /f)
  set_tests_properties(win32_registry_delete PROPERTIES
    FIXTURES_CLEANUP win32_registry_values RESOURCE_LOCK win32_registry TIMEOUT 60)
endif()
