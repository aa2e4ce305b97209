# The real program (tavo_relative) with one EC fan behind the fake I/O controller's gateway: a
# libmodbus master chooses frequency drives, which the unit cannot drive, and reads the fan's speed.
tavo_add_test(tst_fandrivetypeprogram SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fandrivetypeprogram.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EcUnitMaster.cpp
    LIBS tavo_net tavo_data tavo_libmodbusclient)
add_dependencies(tst_fandrivetypeprogram tavo_relative)
target_compile_definitions(tst_fandrivetypeprogram PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
set_tests_properties(tst_fandrivetypeprogram PROPERTIES TIMEOUT 300)
tavo_serve_modbus_tcp(tst_fandrivetypeprogram)
