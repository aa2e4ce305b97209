# The real program's edition and commissioning seen through a libmodbus master and the event log.
pkg_check_modules(COMMISSIONING_LIBMODBUS REQUIRED IMPORTED_TARGET libmodbus)
find_package(Threads REQUIRED)
tavo_add_test(tst_commissioning
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_commissioning.cpp ${PROJECT_SOURCE_DIR}/tests/net/modbus/LibmodbusClient.cpp
            ${PROJECT_SOURCE_DIR}/tests/net/modbus/LibmodbusClient.h
    LIBS Qt5::Sql PkgConfig::COMMISSIONING_LIBMODBUS Threads::Threads)
target_include_directories(tst_commissioning PRIVATE ${PROJECT_SOURCE_DIR}/tests/net/modbus)
add_dependencies(tst_commissioning tavo_relative)
target_compile_definitions(tst_commissioning PRIVATE
    TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>" TAVO_MODBUS_TCP_PORT=${TAVO_MODBUS_TCP_PORT})
set_tests_properties(tst_commissioning PROPERTIES TIMEOUT 120 RESOURCE_LOCK tavo_port_1502)
