tumblot_add_test(html_file_list_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/html_file_list_test.cpp
                 LIBS tumblot_engine)

# The round trip through a real HTML5 parser needs libgumbo, and following the links as a
# browser does needs liburiparser (RFC 3986 reference resolution); only the native POSIX
# build has them. Each helper lives in its own library so no other test needs them.
if(UNIX AND NOT CMAKE_CROSSCOMPILING)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(GUMBO QUIET IMPORTED_TARGET gumbo)
    pkg_check_modules(URIPARSER QUIET IMPORTED_TARGET liburiparser)
  endif()
  if(GUMBO_FOUND)
    add_library(tumblot_test_html_parse STATIC
                ${PROJECT_SOURCE_DIR}/tests/support/html/html_parse.cpp)
    target_include_directories(tumblot_test_html_parse PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(tumblot_test_html_parse PUBLIC PkgConfig::GUMBO)
    target_link_libraries(html_file_list_test PRIVATE tumblot_test_html_parse)
    target_compile_definitions(html_file_list_test PRIVATE TUMBLOT_HAVE_GUMBO=1)
  endif()
  if(URIPARSER_FOUND)
    add_library(tumblot_test_link_resolution STATIC
                ${PROJECT_SOURCE_DIR}/tests/support/html/link_resolution.cpp)
    target_include_directories(tumblot_test_link_resolution PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(tumblot_test_link_resolution PUBLIC PkgConfig::URIPARSER)
    target_link_libraries(html_file_list_test PRIVATE tumblot_test_link_resolution)
    target_compile_definitions(html_file_list_test PRIVATE TUMBLOT_HAVE_URIPARSER=1)
  else()
    message(WARNING "liburiparser not found: the links of the pages are not followed")
  endif()
endif()
