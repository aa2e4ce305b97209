# The real program's wizard, ended by a libmodbus master that completes the commissioning.
pkg_check_modules(WIZARD_LIBMODBUS REQUIRED IMPORTED_TARGET libmodbus)
find_package(Threads REQUIRED)
tavo_add_test(tst_wizardprogram
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wizardprogram.cpp ${PROJECT_SOURCE_DIR}/tests/net/modbus/LibmodbusClient.cpp
            ${PROJECT_SOURCE_DIR}/tests/net/modbus/LibmodbusClient.h
    LIBS Qt5::Sql PkgConfig::WIZARD_LIBMODBUS Threads::Threads)
target_include_directories(tst_wizardprogram PRIVATE ${PROJECT_SOURCE_DIR}/tests/net/modbus)
add_dependencies(tst_wizardprogram tavo_relative)
target_compile_definitions(tst_wizardprogram PRIVATE
    TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>" TAVO_MODBUS_TCP_PORT=${TAVO_MODBUS_TCP_PORT})
set_tests_properties(tst_wizardprogram PROPERTIES TIMEOUT 120 RESOURCE_LOCK tavo_port_1502)
