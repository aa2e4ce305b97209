# A condition that comes and goes in a drive, the GENIpro client, the CAN device and the Modbus TCP
# endpoint's accepting: one start line, one end line with the count.
set(modbus_test_masters ${PROJECT_SOURCE_DIR}/tests/net/modbus)
tavo_add_test(tst_flappingconditions
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_flappingconditions.cpp ${PROJECT_SOURCE_DIR}/tests/net/genipro/TpModeExchange.h
            ${modbus_test_masters}/MbapTestClient.cpp ${modbus_test_masters}/MbapTestClient.h
            ${modbus_test_masters}/BacklogMasters.cpp ${modbus_test_masters}/BacklogMasters.h
    LIBS tavo_env tavo_driverig Qt5::Network)
target_compile_definitions(tst_flappingconditions PRIVATE TAVO_SOURCE_SHARE_DIR="${PROJECT_SOURCE_DIR}/share")
