tavo_add_test(tst_digitalio SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_digitalio.cpp LIBS tavo_env)
