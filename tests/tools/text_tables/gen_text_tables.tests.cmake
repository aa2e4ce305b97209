# The generator of the menu's text tables on the committed tables and on broken copies of them.
add_test(NAME tst_gen_text_tables
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tst_gen_text_tables.py ${PROJECT_SOURCE_DIR})
