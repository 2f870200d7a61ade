if(UNIX)
  tumblot_add_test(hostile_names_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/hostile_names_test.cpp
                   LIBS tumblot_reliability_support)
  # The page is read back with a real HTML parser, and its links followed as a browser
  # follows them, where libgumbo and liburiparser are there.
  foreach(helper tumblot_test_html_parse tumblot_test_link_resolution)
    if(TARGET ${helper})
      target_link_libraries(hostile_names_test PRIVATE ${helper})
    endif()
  endforeach()
endif()
