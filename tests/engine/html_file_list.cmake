tumblot_add_test(html_file_list_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/html_file_list_test.cpp
                 LIBS tumblot_engine)

# The round trip through a real HTML5 parser needs libgumbo, and following the links as a
# browser does needs liburiparser (RFC 3986 reference resolution); only the native POSIX
# build has them. Each helper lives in its own library, which tells the tests that link it
# that it is there (TUMBLOT_HAVE_<define>), so no other test needs the packages.
function(tumblot_html_test_helper name source package define)
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/tests/support/html/${source})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC PkgConfig::${package})
  target_compile_definitions(${name} INTERFACE TUMBLOT_HAVE_${define}=1)
  target_link_libraries(html_file_list_test PRIVATE ${name})
endfunction()

if(UNIX AND NOT CMAKE_CROSSCOMPILING)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(GUMBO QUIET IMPORTED_TARGET gumbo)
    pkg_check_modules(URIPARSER QUIET IMPORTED_TARGET liburiparser)
  endif()
  if(GUMBO_FOUND)
    tumblot_html_test_helper(tumblot_test_html_parse html_parse.cpp GUMBO GUMBO)
  endif()
  if(URIPARSER_FOUND)
    tumblot_html_test_helper(tumblot_test_link_resolution link_resolution.cpp URIPARSER URIPARSER)
  else()
    message(WARNING "liburiparser not found: the links of the pages are not followed")
  endif()
endif()
