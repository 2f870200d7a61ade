# SPDX-License-Identifier: MIT
# tumblot_add_test(NAME SOURCES src... LIBS lib... [QT] [TIMEOUT s] [LABELS label...])
# One executable per unit; QT tests run on the offscreen platform.
# Every test carries CTest labels a build server can pick by (ctest -L / -LE): window (the
# Qt tests), reliability (tests/reliability), native (the real operating system: posix_,
# win32_ and *native* units), unit (the rest), or the LABELS given. Every test of the
# Windows build also carries windows (tests/CMakeLists.txt).
include(GoogleTest)
function(tumblot_test_labels out name is_qt given)
  if(given)
    set(labels ${given})
  elseif(is_qt)
    set(labels window)
  elseif(CMAKE_CURRENT_SOURCE_DIR MATCHES "/reliability$")
    set(labels reliability)
  elseif(name MATCHES "^(posix|win32)_|native")
    set(labels native)
  else()
    set(labels unit)
  endif()
  set(${out} ${labels} PARENT_SCOPE)
endfunction()

if(WIN32 AND TUMBLOT_WITH_QT)
  include(${CMAKE_CURRENT_LIST_DIR}/TumblotWindows.cmake)
  tumblot_prepare_wine_build_folder(TUMBLOT_QT_TEST_ENVIRONMENT)
endif()
function(tumblot_add_test name)
  cmake_parse_arguments(T "QT" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  tumblot_test_labels(labels ${name} "${T_QT}" "${T_LABELS}")
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  if(T_QT)
    target_link_libraries(${name} PRIVATE Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set(environment QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=60000 ${TUMBLOT_QT_TEST_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${labels}"
      ENVIRONMENT "${environment}")
  else()
    target_link_libraries(${name} PRIVATE tumblot_test_support GTest::gtest_main GTest::gmock)
    # The names of parameterized cases come from their name generators alone; without
    # NO_PRETTY_VALUES CTest appends the printed parameter, raw bytes included.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${labels}")
  endif()
endfunction()
