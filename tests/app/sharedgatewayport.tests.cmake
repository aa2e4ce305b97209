# The real program runs EC fan 1 and a MAGNA3 twin pump on one port of the fake I/O controller's
# gateway while a libmodbus master commissions the unit and switches the pump's monitor.
tavo_add_test(tst_sharedgatewayportprogram SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sharedgatewayportprogram.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EcUnitMaster.cpp
    LIBS tavo_net tavo_data tavo_libmodbusclient)
add_dependencies(tst_sharedgatewayportprogram tavo_relative)
target_compile_definitions(tst_sharedgatewayportprogram PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
set_tests_properties(tst_sharedgatewayportprogram PROPERTIES TIMEOUT 400)
tavo_serve_modbus_tcp(tst_sharedgatewayportprogram)
