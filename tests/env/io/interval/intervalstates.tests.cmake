# The interval states of the analog inputs, on the unit's schema.
tavo_add_test(tst_intervalstates SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_intervalstates.cpp LIBS tavo_env)
