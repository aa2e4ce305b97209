tavo_add_test(tst_switchcore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_switchcore.cpp LIBS tavo_env)
