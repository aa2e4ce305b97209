# The compatibility register map on the unit's tree, in process.
tavo_add_test(tst_oldstorage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_oldstorage.cpp LIBS tavo_net)
tavo_add_test(tst_oldconverters SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_oldconverters.cpp LIBS tavo_net)
