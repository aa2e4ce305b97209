# The menu of a commissioned unit through the shared rig (the function comes from
# mainwindow.tests.cmake, read before this fragment), and the real program with the user
# interface's debug log.
tavo_add_ui_test(tst_commissionedmenu)

tavo_add_test(tst_uiprogram SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_uiprogram.cpp)
add_dependencies(tst_uiprogram tavo_relative)
target_compile_definitions(tst_uiprogram PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
set_tests_properties(tst_uiprogram PROPERTIES TIMEOUT 120 RESOURCE_LOCK tavo_port_1502)
