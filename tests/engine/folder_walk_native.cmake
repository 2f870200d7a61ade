# The folder walk and its index on real folders through the POSIX layer and inotify.
if(UNIX AND NOT CMAKE_CROSSCOMPILING)
  tumblot_add_test(folder_walk_native_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/folder_walk_native_test.cpp
    LIBS tumblot_engine tumblot_platform
    TIMEOUT 600)
endif()
