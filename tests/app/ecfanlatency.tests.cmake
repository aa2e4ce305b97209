# The real program (tavo_relative) drives eight EC fans behind the fake I/O controller's gateway
# channels while a libmodbus master changes the manual fan value.
tavo_add_test(tst_ecfanlatencyprogram SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ecfanlatencyprogram.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EcUnitMaster.cpp
    LIBS tavo_net tavo_data tavo_libmodbusclient)
add_dependencies(tst_ecfanlatencyprogram tavo_relative)
target_compile_definitions(tst_ecfanlatencyprogram PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
# Three quiet intervals of a minute and the waits of a loaded machine.
set_tests_properties(tst_ecfanlatencyprogram PROPERTIES TIMEOUT 600)
tavo_serve_modbus_tcp(tst_ecfanlatencyprogram)
