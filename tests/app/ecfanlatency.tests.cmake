# The real program (tavo_relative) drives eight EC fans behind the fake I/O controller's gateway
# channels while a libmodbus master changes the manual fan value.
pkg_check_modules(ECFANLATENCY_LIBMODBUS REQUIRED IMPORTED_TARGET libmodbus)
find_package(Threads REQUIRED)
tavo_add_test(tst_ecfanlatencyprogram SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ecfanlatencyprogram.cpp
    ${PROJECT_SOURCE_DIR}/tests/net/modbus/LibmodbusClient.cpp
    LIBS tavo_net tavo_data PkgConfig::ECFANLATENCY_LIBMODBUS Threads::Threads)
target_include_directories(tst_ecfanlatencyprogram PRIVATE ${PROJECT_SOURCE_DIR}/tests/net/modbus)
add_dependencies(tst_ecfanlatencyprogram tavo_relative)
target_compile_definitions(tst_ecfanlatencyprogram PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
set_tests_properties(tst_ecfanlatencyprogram PROPERTIES TIMEOUT 300)
tavo_serve_modbus_tcp(tst_ecfanlatencyprogram)
