tavo_add_test(tst_sensormanager SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sensormanager.cpp LIBS tavo_env)
tavo_add_test(tst_scaledsensor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_scaledsensor.cpp LIBS tavo_env)
tavo_add_test(tst_tempsensor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tempsensor.cpp LIBS tavo_env)
