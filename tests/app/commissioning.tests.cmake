# The real program's edition and commissioning seen through a libmodbus master and the event log, and
# the real program's wizard, ended by a libmodbus master that completes the commissioning.
pkg_check_modules(COMMISSIONING_LIBMODBUS REQUIRED IMPORTED_TARGET libmodbus)
find_package(Threads REQUIRED)
foreach(name tst_commissioning tst_wizardprogram)
    tavo_add_test(${name}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp ${PROJECT_SOURCE_DIR}/tests/net/modbus/LibmodbusClient.cpp
                ${PROJECT_SOURCE_DIR}/tests/net/modbus/LibmodbusClient.h
        LIBS Qt5::Sql PkgConfig::COMMISSIONING_LIBMODBUS Threads::Threads)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/net/modbus)
    add_dependencies(${name} tavo_relative)
    target_compile_definitions(${name} PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
    set_tests_properties(${name} PROPERTIES TIMEOUT 120)
    tavo_serve_modbus_tcp(${name})
endforeach()
