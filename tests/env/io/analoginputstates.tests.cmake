# Analog input states, their interval states and signal monitor, on the unit's schema.
foreach(_ai_test tst_intervalstates tst_aistates tst_signalmonitor tst_rtdaistates)
    tavo_add_test(${_ai_test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_ai_test}.cpp LIBS tavo_env)
endforeach()
foreach(_ai_test tst_aistates tst_signalmonitor)
    target_sources(${_ai_test} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/SignalEvents.h)
endforeach()
