# The generator of the compatibility map's register tables on small tables and on broken variants.
add_test(NAME tst_gen_compat_tables
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tst_gen_compat_tables.py ${PROJECT_SOURCE_DIR})
