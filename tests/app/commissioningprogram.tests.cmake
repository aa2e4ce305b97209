# A fresh unit commissioned with the panel's keys only: the real program, a simulated I/O
# controller for the keys, the files (or a libmodbus master, or a fake login1) read afterwards.
tavo_add_test(tst_commissioningprogram SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_commissioningprogram.cpp
    LIBS tavo_menu tavo_net tavo_data tavo_dbus Qt5::Sql Qt5::SerialBus Qt5::Network tavo_libmodbusclient)
add_dependencies(tst_commissioningprogram tavo_relative)
target_compile_definitions(tst_commissioningprogram PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
set_tests_properties(tst_commissioningprogram PROPERTIES TIMEOUT 600)
# Qt 5.15's watchdog counts the whole run, not each test function: it gets the test's time.
set_property(TEST tst_commissioningprogram APPEND PROPERTY ENVIRONMENT QTEST_FUNCTION_TIMEOUT=600000)
tavo_serve_modbus_tcp(tst_commissioningprogram)
