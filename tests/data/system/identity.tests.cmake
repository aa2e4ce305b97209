# The unit's identity from EEPROM fixture files.
tavo_add_test(tst_systeminfo SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_systeminfo.cpp LIBS tavo_data)
