# Whether a function node is carried by an output of the I/O controller or the first I/O module.
tavo_add_test(tst_ioassignment SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ioassignment.cpp LIBS tavo_menu)
