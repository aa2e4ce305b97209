# The real program names in its messages window only the silent fans within the configured count.
tavo_add_test(tst_fanfailureprogram SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fanfailureprogram.cpp
    LIBS tavo_net tavo_data tavo_libmodbusclient)
add_dependencies(tst_fanfailureprogram tavo_relative)
target_compile_definitions(tst_fanfailureprogram PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
set_tests_properties(tst_fanfailureprogram PROPERTIES TIMEOUT 400)
tavo_serve_modbus_tcp(tst_fanfailureprogram)
