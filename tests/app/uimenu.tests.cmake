# The menu of a commissioned unit through the shared rig (the function comes from
# mainwindow.tests.cmake, read before this fragment), and the real program with the user
# interface's debug log.
tavo_add_ui_test(tst_commissionedmenu)

tavo_add_test(tst_uiprogram SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_uiprogram.cpp)
add_dependencies(tst_uiprogram tavo_relative)
target_compile_definitions(tst_uiprogram PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
set_tests_properties(tst_uiprogram PROPERTIES TIMEOUT 120)
tavo_serve_modbus_tcp(tst_uiprogram)

# Key to rendered frame and the program's peak memory with the full interface; run by hand
# (cmake --build <dir> --target bench_menuframes), the figures are in docs/BENCHMARKS.md.
add_executable(bench_menuframes EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_menuframes.cpp)
target_link_libraries(bench_menuframes PRIVATE tavo_uirig tavo_config_relative tavo_translations)
add_dependencies(bench_menuframes tavo_relative tavo_startup)
target_compile_definitions(bench_menuframes PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>"
    TAVO_STARTUP_EXE="$<TARGET_FILE:tavo_startup>")
