# Pump base classes, the data collector and the digital-signal drivers on the unit's schema, with
# copies of the default event log and permanent log.
tavo_add_test(tst_pumpclasses SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pumpclasses.cpp LIBS tavo_env)
tavo_add_test(tst_pumpdatacollector SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pumpdatacollector.cpp
    LIBS tavo_env)
tavo_add_test_rig(tavo_pumprig SOURCES ${CMAKE_CURRENT_LIST_DIR}/PumpRig.cpp ${CMAKE_CURRENT_LIST_DIR}/PumpRig.h
    LIBS tavo_env)
foreach(_pump_test tst_digitalsignalpumphead tst_digitalsignaltwinpump)
    tavo_add_test(${_pump_test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_pump_test}.cpp LIBS tavo_env tavo_pumprig)
endforeach()

# The cost of storing a twin pump on a file on disk and its transactions per hour; run by hand.
add_executable(bench_twinpumpstore EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_twinpumpstore.cpp)
target_link_libraries(bench_twinpumpstore PRIVATE tavo_pumprig tavo_env tavo_testsupport Qt5::Test tavo_config)

# The MAGNA3 twin pump against the simulated interface module behind a test gateway. The same
# cases run under AddressSanitizer (CTest label "asan"): the pump is destroyed with requests in
# flight, also from within the gateway's answer.
set(magna3_rig ${CMAKE_CURRENT_LIST_DIR}/Magna3Rig.cpp ${CMAKE_CURRENT_LIST_DIR}/Magna3Rig.h
    ${CMAKE_CURRENT_LIST_DIR}/PumpRig.cpp ${CMAKE_CURRENT_LIST_DIR}/PumpRig.h)
tavo_add_test_rig(tavo_magna3rig SOURCES ${CMAKE_CURRENT_LIST_DIR}/Magna3Rig.cpp ${CMAKE_CURRENT_LIST_DIR}/Magna3Rig.h
    LIBS tavo_pumprig)
tavo_add_test(tst_magna3twinpump SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_magna3twinpump.cpp LIBS tavo_env tavo_magna3rig)
tavo_add_test(tst_magna3twinpump_asan SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_magna3twinpump.cpp ${magna3_rig}
    LIBS tavo_env)
target_compile_options(tst_magna3twinpump_asan PRIVATE -fsanitize=address -fno-omit-frame-pointer)
target_link_options(tst_magna3twinpump_asan PRIVATE -fsanitize=address)
set_tests_properties(tst_magna3twinpump_asan PROPERTIES LABELS asan)
set_property(TEST tst_magna3twinpump_asan APPEND PROPERTY ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1")
# End to end through the I/O controller's serial gateway and the fake controller's pseudo-terminal.
tavo_add_test(tst_magna3throughioc SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_magna3throughioc.cpp
    LIBS tavo_env tavo_pumprig)

# Five MAGNA3 twin pumps on the I/O controller's port 0: sequence 1 and the event region; run by hand.
add_executable(bench_magna3twinpumps EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_magna3twinpumps.cpp)
target_link_libraries(bench_magna3twinpumps PRIVATE tavo_pumprig tavo_env tavo_testsupport Qt5::Test tavo_config)
