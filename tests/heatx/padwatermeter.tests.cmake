tavo_add_test(tst_padbasicwatermeter SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_padbasicwatermeter.cpp
    LIBS tavo_heatx)
tavo_add_test(tst_padwatermeter SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_padwatermeter.cpp
    LIBS tavo_heatx)
