# The server's feature manager in-process, switched by a libmodbus master on the commissioning port.
pkg_check_modules(FEATURESERVER_LIBMODBUS REQUIRED IMPORTED_TARGET libmodbus)
find_package(Threads REQUIRED)
add_executable(tst_featureserver ${CMAKE_CURRENT_LIST_DIR}/tst_featureserver.cpp
    ${PROJECT_SOURCE_DIR}/tests/net/modbus/LibmodbusClient.cpp ${PROJECT_SOURCE_DIR}/tests/net/modbus/LibmodbusClient.h)
target_include_directories(tst_featureserver PRIVATE ${PROJECT_SOURCE_DIR}/tests/net/modbus)
target_link_libraries(tst_featureserver PRIVATE tavo_app tavo_testsupport Qt5::Test tavo_config_relative tavo_translations
    PkgConfig::FEATURESERVER_LIBMODBUS Threads::Threads)
tavo_reuse_test_pch(tst_featureserver)
add_test(NAME tst_featureserver COMMAND tst_featureserver)
set_tests_properties(tst_featureserver PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES="
    TIMEOUT 120)
tavo_serve_modbus_tcp(tst_featureserver)
