# The real program with the RAUC and login1 fakes on a private bus in its unit folder.
tavo_add_test(tst_raucprogram SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_raucprogram.cpp LIBS tavo_dbus)
add_dependencies(tst_raucprogram tavo_relative)
target_compile_definitions(tst_raucprogram PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
set_tests_properties(tst_raucprogram PROPERTIES TIMEOUT 120)
tavo_serve_modbus_tcp(tst_raucprogram)
