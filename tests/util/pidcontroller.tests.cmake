tavo_add_test(tst_pidcontroller SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pidcontroller.cpp LIBS tavo_util)
