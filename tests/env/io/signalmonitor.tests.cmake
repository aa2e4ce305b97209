# The signal monitor of an analog input, on the unit's schema.
tavo_add_test(tst_signalmonitor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_signalmonitor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SignalEvents.h LIBS tavo_env)
