# The Modbus manager: both endpoints with the program's maps, the watchdog warning and fallback. A
# libmodbus client is the independent master over TCP, a test master on a pseudo-terminal over RTU.
tavo_add_test(tst_modbusmanager
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_modbusmanager.cpp
            ${PROJECT_SOURCE_DIR}/tests/net/modbus/RtuTestMaster.cpp ${PROJECT_SOURCE_DIR}/tests/net/modbus/RtuTestMaster.h
            ${PROJECT_SOURCE_DIR}/tests/net/rs485/FakeGpioLine.cpp ${PROJECT_SOURCE_DIR}/tests/net/rs485/FakeGpioLine.h
    LIBS tavo_maps tavo_slavesideunit tavo_libmodbusclient)
# Writes that close, move or rebuild an endpoint, over TCP and RTU, under AddressSanitizer (CTest
# label "asan"). The libraries are not instrumented: freed memory is filled, so that a use after the
# free ends in a fault there too.
tavo_add_test(tst_endpointrebuild_asan
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_endpointrebuild.cpp
            ${PROJECT_SOURCE_DIR}/tests/net/modbus/MbapTestClient.cpp ${PROJECT_SOURCE_DIR}/tests/net/modbus/MbapTestClient.h
            ${PROJECT_SOURCE_DIR}/tests/net/modbus/RtuTestMaster.cpp ${PROJECT_SOURCE_DIR}/tests/net/modbus/RtuTestMaster.h
            ${PROJECT_SOURCE_DIR}/tests/net/rs485/FakeGpioLine.cpp ${PROJECT_SOURCE_DIR}/tests/net/rs485/FakeGpioLine.h
            ${PROJECT_SOURCE_DIR}/tests/net/modbus/SlaveSideUnit.cpp ${PROJECT_SOURCE_DIR}/tests/net/modbus/SlaveSideUnit.h
    LIBS tavo_maps)
target_compile_options(tst_endpointrebuild_asan PRIVATE -fsanitize=address -fno-omit-frame-pointer)
target_link_options(tst_endpointrebuild_asan PRIVATE -fsanitize=address)
set_tests_properties(tst_endpointrebuild_asan PROPERTIES LABELS asan)
set_property(TEST tst_endpointrebuild_asan APPEND PROPERTY ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:max_free_fill_size=4096:free_fill_byte=0")
# Mask write and read/write multiple over both endpoints with the program's three maps.
tavo_add_test(tst_combinedrequests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_combinedrequests.cpp
            ${PROJECT_SOURCE_DIR}/tests/net/modbus/MbapTestClient.cpp ${PROJECT_SOURCE_DIR}/tests/net/modbus/MbapTestClient.h
            ${PROJECT_SOURCE_DIR}/tests/net/modbus/RtuTestMaster.cpp ${PROJECT_SOURCE_DIR}/tests/net/modbus/RtuTestMaster.h
            ${PROJECT_SOURCE_DIR}/tests/net/rs485/FakeGpioLine.cpp ${PROJECT_SOURCE_DIR}/tests/net/rs485/FakeGpioLine.h
    LIBS tavo_maps tavo_slavesideunit)
