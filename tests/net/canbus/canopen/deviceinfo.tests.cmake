# The unit's identity in the master's object dictionary, on a data store of the default databases.
tavo_add_test(tst_deviceinfo SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_deviceinfo.cpp LIBS tavo_net tavo_translations)
