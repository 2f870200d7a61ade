# tumblot_bench: the folder walk and a list-method run on generated trees, measured against
# a bare readdir walk of the same folders.
add_executable(tumblot_bench ${CMAKE_CURRENT_LIST_DIR}/tumblot_bench.cpp)
target_link_libraries(tumblot_bench PRIVATE tumblot_engine tumblot_platform tumblot_test_support
                                            benchmark::benchmark)
