# The benchmarks, run by hand: whole runs on generated folders against find | shuf and cp.
add_library(tumblot_bench_support STATIC ${CMAKE_CURRENT_LIST_DIR}/shapes.cpp
                                         ${CMAKE_CURRENT_LIST_DIR}/measure.cpp
                                         ${CMAKE_CURRENT_LIST_DIR}/list_comparison.cpp)
target_include_directories(tumblot_bench_support PUBLIC ${PROJECT_SOURCE_DIR})

add_executable(tumblot_bench ${CMAKE_CURRENT_LIST_DIR}/tumblot_bench.cpp
                             ${CMAKE_CURRENT_LIST_DIR}/engine_runs.cpp
                             ${CMAKE_CURRENT_LIST_DIR}/peak_memory.cpp)
target_link_libraries(tumblot_bench PRIVATE tumblot_bench_support tumblot_engine tumblot_platform
                                            tumblot_test_support)

if(TUMBLOT_WITH_QT)
  add_executable(tumblot_window_bench ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp)
  target_link_libraries(tumblot_window_bench PRIVATE tumblot_bench_support tumblot_ui
                                                     tumblot_test_support)
endif()
