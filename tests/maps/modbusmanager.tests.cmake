# The Modbus manager: both endpoints with the program's maps, the watchdog warning and fallback. A
# libmodbus client is the independent master over TCP, a test master on a pseudo-terminal over RTU.
tavo_add_test(tst_modbusmanager
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_modbusmanager.cpp
            ${PROJECT_SOURCE_DIR}/tests/net/modbus/RtuTestMaster.cpp ${PROJECT_SOURCE_DIR}/tests/net/modbus/RtuTestMaster.h
            ${PROJECT_SOURCE_DIR}/tests/net/rs485/FakeGpioLine.cpp ${PROJECT_SOURCE_DIR}/tests/net/rs485/FakeGpioLine.h
    LIBS tavo_maps tavo_slavesideunit tavo_libmodbusclient)
