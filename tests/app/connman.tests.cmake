# The real program's network configuration against the connman fake on a private bus in its unit
# folder, observed over Modbus TCP.
pkg_check_modules(CONNMAN_LIBMODBUS REQUIRED IMPORTED_TARGET libmodbus)
find_package(Threads REQUIRED)
tavo_add_test(tst_connmanprogram
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_connmanprogram.cpp ${PROJECT_SOURCE_DIR}/tests/net/modbus/LibmodbusClient.cpp
        ${PROJECT_SOURCE_DIR}/tests/net/modbus/LibmodbusClient.h
    LIBS tavo_dbus Qt5::Network PkgConfig::CONNMAN_LIBMODBUS Threads::Threads)
target_include_directories(tst_connmanprogram PRIVATE ${PROJECT_SOURCE_DIR}/tests/net/modbus)
add_dependencies(tst_connmanprogram tavo_relative)
target_compile_definitions(tst_connmanprogram PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
set_tests_properties(tst_connmanprogram PROPERTIES TIMEOUT 120)
tavo_serve_modbus_tcp(tst_connmanprogram)
