if(TUMBLOT_WITH_QT)
  tumblot_add_test(run_liveness_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/run_liveness_test.cpp
    LIBS tumblot_ui)
endif()
