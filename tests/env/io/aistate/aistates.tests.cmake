# Analog input states, voltage, current, resistance and RTD, on the unit's schema.
tavo_add_test(tst_aistates SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_aistates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../SignalEvents.h LIBS tavo_env)
tavo_add_test(tst_rtdaistates SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_rtdaistates.cpp LIBS tavo_env)
