# The generator of the menu tables on a small level table and on broken variants of it.
add_test(NAME tst_gen_menu_tables
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tst_gen_menu_tables.py ${PROJECT_SOURCE_DIR})
