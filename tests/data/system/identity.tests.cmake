# The unit's identity from EEPROM fixture files, and the commissioning state on the unit's tree
# with the real event manager.
tavo_add_test(tst_systeminfo SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_systeminfo.cpp LIBS tavo_data)
tavo_add_test(tst_systemstartup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_systemstartup.cpp
    LIBS tavo_systemstartup tavo_translations)
