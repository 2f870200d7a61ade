# The links of real pages followed as a browser follows them: needs the HTML parser and
# the RFC 3986 resolver of the tests (tests/engine/html_file_list.cmake).
if(UNIX AND TARGET tumblot_test_html_parse AND TARGET tumblot_test_link_resolution)
  tumblot_add_test(html_links_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/html_links_test.cpp
                   LIBS tumblot_reliability_support tumblot_test_html_parse
                        tumblot_test_link_resolution)
endif()
