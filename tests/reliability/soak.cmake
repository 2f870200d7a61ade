if(UNIX)
  tumblot_add_test(soak_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/soak_test.cpp
                   LIBS tumblot_reliability_support TIMEOUT 300)
endif()
