tavo_add_test(tst_unithelper SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_unithelper.cpp LIBS tavo_lib)
