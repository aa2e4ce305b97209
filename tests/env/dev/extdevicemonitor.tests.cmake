tavo_add_test(tst_extdevicemonitor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_extdevicemonitor.cpp LIBS tavo_env)
