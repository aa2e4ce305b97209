tavo_add_test(tst_purgedatamanager SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_purgedatamanager.cpp
    LIBS tavo_data)
