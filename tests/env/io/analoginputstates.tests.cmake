# Analog input states, their interval states and signal monitor, on the unit's schema.
foreach(_ai_test tst_intervalstates tst_aistates tst_signalmonitor tst_rtdaistates)
    tavo_add_test(${_ai_test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_ai_test}.cpp
        ${CMAKE_CURRENT_LIST_DIR}/IoTestTree.h LIBS tavo_env)
    target_compile_definitions(${_ai_test} PRIVATE
        TAVO_DEFAULT_EVENT_LOG="${PROJECT_BINARY_DIR}/share/default/event-log.sqlite3")
endforeach()
