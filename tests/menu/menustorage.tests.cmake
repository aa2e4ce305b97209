# Menu elements and levels, the element lists of the pages and the menu storage on the unit's tree.
tavo_add_test(tst_menuelement SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menuelement.cpp LIBS tavo_menu Qt5::Qml)
tavo_add_test(tst_menuelementstorage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menuelementstorage.cpp LIBS tavo_menu)
tavo_add_test(tst_menustorage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menustorage.cpp LIBS tavo_systemstartup tavo_menu Qt5::Qml)
tavo_add_test(tst_menutree SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menutree.cpp LIBS tavo_menu Qt5::Sql)
