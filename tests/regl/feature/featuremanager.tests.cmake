# The feature manager and its blocks, the analogue fan drive's alarms, and the settings handed to the EC fans.
tavo_add_test(tst_fanpropagation SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fanpropagation.cpp LIBS tavo_regl)
tavo_add_test(tst_featuremanager SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_featuremanager.cpp LIBS tavo_regl)
tavo_add_test(tst_analogfandrive SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_analogfandrive.cpp LIBS tavo_regl Qt5::Sql)
