tavo_add_test(tst_analogoutput SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_analogoutput.cpp LIBS tavo_env)
