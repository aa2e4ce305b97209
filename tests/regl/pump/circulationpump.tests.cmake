# The pumps' fault contacts and the per-coil pump-changeover supervision, on the unit's schema with
# copies of the default event log and permanent log.
tavo_add_test(tst_circulationpumpcore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_circulationpumpcore.cpp
    LIBS tavo_regl)

# The monitor and its core with the pump drivers' test rigs: the MAGNA3 interface module is
# simulated behind a test gateway.
foreach(_circulationpump_test tst_circulationpumpmonitor tst_circulationpumpmonitorcore)
    tavo_add_test(${_circulationpump_test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_circulationpump_test}.cpp
        LIBS tavo_regl tavo_magna3rig)
endforeach()
