# The real program (tavo_relative) under a fuzz of both Modbus endpoints at once, the commissioning
# written over TCP midway: several runs.
set(modbus_test_masters ${PROJECT_SOURCE_DIR}/tests/net/modbus)
tavo_add_test(tst_endpointfuzzprogram
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_endpointfuzzprogram.cpp
            ${modbus_test_masters}/MbapTestClient.cpp ${modbus_test_masters}/MbapTestClient.h
            ${modbus_test_masters}/RtuTestMaster.cpp ${modbus_test_masters}/RtuTestMaster.h
            ${modbus_test_masters}/ModbusRequestFuzzer.cpp ${modbus_test_masters}/ModbusRequestFuzzer.h
    LIBS Qt5::Network)
add_dependencies(tst_endpointfuzzprogram tavo_relative)
target_compile_definitions(tst_endpointfuzzprogram PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
set_tests_properties(tst_endpointfuzzprogram PROPERTIES TIMEOUT 240)
tavo_serve_modbus_tcp(tst_endpointfuzzprogram)
