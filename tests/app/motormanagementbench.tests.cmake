# Motor management in the server object in-process: a fake I/O controller on the unit folder's serial
# line, a simulated EC fan behind its gateway, read by a libmodbus master on the commissioning port.
set(motormanagement_rig ${CMAKE_CURRENT_LIST_DIR}/MotorManagementRig.cpp ${CMAKE_CURRENT_LIST_DIR}/MotorManagementRig.h)
add_executable(tst_motormanagementbench ${CMAKE_CURRENT_LIST_DIR}/tst_motormanagementbench.cpp ${motormanagement_rig})
target_link_libraries(tst_motormanagementbench PRIVATE tavo_app tavo_testsupport Qt5::Test tavo_config_relative
    tavo_translations tavo_libmodbusclient)
tavo_reuse_test_pch(tst_motormanagementbench)
_tavo_moc_test_sources(tst_motormanagementbench ${CMAKE_CURRENT_LIST_DIR}/tst_motormanagementbench.cpp
    ${motormanagement_rig})
add_test(NAME tst_motormanagementbench COMMAND tst_motormanagementbench)
set_tests_properties(tst_motormanagementbench PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES="
    TIMEOUT 120)
tavo_serve_modbus_tcp(tst_motormanagementbench)

# Motor management's share of the server's step with the full plant, against the same unit without it;
# run by hand.
add_executable(bench_motormanagement EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_motormanagement.cpp
    ${motormanagement_rig} ${PROJECT_SOURCE_DIR}/tests/support/AllocationCounter.cpp)
target_link_libraries(bench_motormanagement PRIVATE tavo_app tavo_testsupport Qt5::Test tavo_config_relative
    tavo_translations tavo_libmodbusclient)
