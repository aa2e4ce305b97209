# The parameter timer and the interval monitors on the data tree.
tavo_add_test(tst_paramtimer SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_paramtimer.cpp LIBS tavo_timers)
tavo_add_test(tst_intervalmonitor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_intervalmonitor.cpp LIBS tavo_timers)
