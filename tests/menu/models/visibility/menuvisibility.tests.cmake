# Which menu entries a plant shows, on the unit's tree.
tavo_add_test(tst_menuvisibility SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menuvisibility.cpp LIBS tavo_menu)
