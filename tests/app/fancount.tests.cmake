# The real program (tavo_relative) with 13 EC fans behind the fake I/O controller's gateway and its
# working data on a tmpfs of its own: a libmodbus master steps the fan count to and fro, also once
# the folder is full.
tavo_add_test(tst_fancountprogram SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fancountprogram.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EcUnitMaster.cpp
    LIBS tavo_net tavo_data tavo_libmodbusclient)
add_dependencies(tst_fancountprogram tavo_relative)
target_compile_definitions(tst_fancountprogram PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
set_tests_properties(tst_fancountprogram PROPERTIES TIMEOUT 300)
tavo_serve_modbus_tcp(tst_fancountprogram)
