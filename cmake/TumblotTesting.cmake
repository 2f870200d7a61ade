# SPDX-License-Identifier: MIT
# tumblot_add_test(NAME SOURCES src... LIBS lib... [QT] [TIMEOUT s] [LABELS label...]
#                  [SLOW case...])
# One executable per unit; QT tests run on the offscreen platform.
# Every test carries CTest labels a build server can pick by (ctest -L / -LE): window (the
# Qt tests), reliability (tests/reliability), native (the real operating system: posix_,
# win32_ and *native* units), unit (the rest), or the LABELS given. Every test of the
# Windows build also carries windows (tests/CMakeLists.txt). The tests that start threads
# carry threads as well (LABELS native threads), and the slowest cases slow (SLOW, by
# their names), so that `ctest -LE slow` is the quick loop while editing. The targets
# tumblot_threads_tests and tumblot_window_tests build just the tests of threads and of
# window, for the runs under the sanitizers.
include(GoogleTest)
add_custom_target(tumblot_threads_tests)
add_custom_target(tumblot_window_tests)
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
  cmake_parse_arguments(T "QT" "TIMEOUT" "SOURCES;LIBS;LABELS;SLOW" ${ARGN})
  tumblot_test_labels(labels ${name} "${T_QT}" "${T_LABELS}")
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  foreach(label threads window)
    if(label IN_LIST labels)
      add_dependencies(tumblot_${label}_tests ${name})
    endif()
  endforeach()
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
                         PROPERTIES TIMEOUT ${T_TIMEOUT})
    tumblot_label_discovered_tests(${name} "${labels}" "${T_SLOW}")
  endif()
endfunction()

# The labels of a GoogleTest executable's cases, set once CTest has discovered them (the
# discovery would take a list of labels for several properties); the SLOW cases carry slow
# besides. A SLOW case the executable no longer has stops CTest, so no renamed case drops
# out of its label unseen.
function(tumblot_label_discovered_tests name labels slow)
  set(tests "\${${name}_TESTS}")
  set(script "if(DEFINED ${name}_TESTS)\n")
  string(APPEND script "  set_tests_properties(${tests} PROPERTIES LABELS [==[${labels}]==])\n")
  foreach(case IN LISTS slow)
    string(APPEND script "  list(FIND ${name}_TESTS [==[${case}]==] found)\n"
      "  if(found EQUAL -1)\n"
      "    message(FATAL_ERROR [==[${name} has no case ${case} to label slow]==])\n"
      "  endif()\n"
      "  set_tests_properties([==[${case}]==] PROPERTIES LABELS [==[${labels};slow]==])\n")
  endforeach()
  string(APPEND script "endif()\n")
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake")
  file(WRITE "${file}" "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()
