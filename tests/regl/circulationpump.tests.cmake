# The pumps' fault contacts and the per-coil pump-changeover supervision, on the unit's schema with
# copies of the default event log and permanent log.
tavo_add_test(tst_circulationpumpcore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_circulationpumpcore.cpp
    LIBS tavo_regl)

# The monitor and its core with the pump drivers' test rigs: the MAGNA3 interface module is
# simulated behind a test gateway.
set(circulationpump_rigs ${PROJECT_SOURCE_DIR}/tests/env/act/pump/Magna3Rig.cpp
    ${PROJECT_SOURCE_DIR}/tests/env/act/pump/Magna3Rig.h ${PROJECT_SOURCE_DIR}/tests/env/act/pump/PumpRig.cpp
    ${PROJECT_SOURCE_DIR}/tests/env/act/pump/PumpRig.h)
foreach(_circulationpump_test tst_circulationpumpmonitor tst_circulationpumpmonitorcore)
    tavo_add_test(${_circulationpump_test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_circulationpump_test}.cpp
        ${circulationpump_rigs} LIBS tavo_regl)
    target_include_directories(${_circulationpump_test} PRIVATE ${PROJECT_SOURCE_DIR}/tests/env/act/pump)
endforeach()
