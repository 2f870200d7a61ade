if(UNIX)
  tumblot_add_test(injected_faults_test
                   SOURCES ${CMAKE_CURRENT_LIST_DIR}/injected_faults_test.cpp
                   LIBS tumblot_reliability_support)
endif()
