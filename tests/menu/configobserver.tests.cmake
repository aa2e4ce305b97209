# The configuration observer on the unit's tree.
tavo_add_test(tst_configobserver SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_configobserver.cpp LIBS tavo_menu)
