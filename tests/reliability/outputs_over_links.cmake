if(UNIX)
  tumblot_add_test(outputs_over_links_test
                   SOURCES ${CMAKE_CURRENT_LIST_DIR}/outputs_over_links_test.cpp
                   LIBS tumblot_reliability_support)
endif()
