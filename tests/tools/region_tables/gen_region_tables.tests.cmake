# The generator of the drivers' register-region tables on a small table and on broken variants.
add_test(NAME tst_gen_region_tables
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tst_gen_region_tables.py ${PROJECT_SOURCE_DIR})
