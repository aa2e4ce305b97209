tavo_add_test(tst_basinwatermeter SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_basinwatermeter.cpp
    LIBS tavo_heatx)
