tavo_add_test(tst_padserviceintervalmanager
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_padserviceintervalmanager.cpp LIBS tavo_data)
