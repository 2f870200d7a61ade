if(UNIX)
  tumblot_add_test(hostile_names_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/hostile_names_test.cpp
                   LIBS tumblot_reliability_support)
  # The page is read back with a real HTML parser where libgumbo is there.
  if(TARGET tumblot_test_html_parse)
    target_link_libraries(hostile_names_test PRIVATE tumblot_test_html_parse)
    target_compile_definitions(hostile_names_test PRIVATE TUMBLOT_HAVE_GUMBO=1)
  endif()
  # ... and its links followed as a browser follows them where liburiparser is there.
  if(TARGET tumblot_test_link_resolution)
    target_link_libraries(hostile_names_test PRIVATE tumblot_test_link_resolution)
    target_compile_definitions(hostile_names_test PRIVATE TUMBLOT_HAVE_URIPARSER=1)
  endif()
endif()
