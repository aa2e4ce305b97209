# The Modbus manager: both endpoints with the program's maps, the watchdog warning and fallback. A
# libmodbus client is the independent master over TCP, a test master on a pseudo-terminal over RTU.
pkg_check_modules(MODBUSMANAGER_LIBMODBUS IMPORTED_TARGET libmodbus)
if(MODBUSMANAGER_LIBMODBUS_FOUND)
    find_package(Threads REQUIRED)
    set(modbusmanager_support ${PROJECT_SOURCE_DIR}/tests/net/modbus)
    tavo_add_test(tst_modbusmanager
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_modbusmanager.cpp
                ${modbusmanager_support}/RtuTestMaster.cpp ${modbusmanager_support}/RtuTestMaster.h
                ${PROJECT_SOURCE_DIR}/tests/net/rs485/FakeGpioLine.cpp ${PROJECT_SOURCE_DIR}/tests/net/rs485/FakeGpioLine.h
        LIBS tavo_maps tavo_slavesideunit tavo_libmodbusclient)
else()
    message(STATUS "libmodbus not found: tst_modbusmanager is not built")
endif()
