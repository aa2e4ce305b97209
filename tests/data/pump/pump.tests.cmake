tavo_add_test(tst_pumpdao SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pumpdao.cpp LIBS tavo_data)
