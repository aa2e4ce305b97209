# The server's feature manager in-process, switched by a libmodbus master on the commissioning port.
add_executable(tst_featureserver ${CMAKE_CURRENT_LIST_DIR}/tst_featureserver.cpp)
target_link_libraries(tst_featureserver PRIVATE tavo_app tavo_testsupport Qt5::Test tavo_config_relative tavo_translations
    tavo_libmodbusclient)
tavo_reuse_test_pch(tst_featureserver)
_tavo_moc_test_sources(tst_featureserver ${CMAKE_CURRENT_LIST_DIR}/tst_featureserver.cpp)
add_test(NAME tst_featureserver COMMAND tst_featureserver)
set_tests_properties(tst_featureserver PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES="
    TIMEOUT 120)
tavo_serve_modbus_tcp(tst_featureserver)
