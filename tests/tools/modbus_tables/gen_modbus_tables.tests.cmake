# The generator of the Modbus register tables on small tables and on broken variants of them.
add_test(NAME tst_gen_modbus_tables
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tst_gen_modbus_tables.py ${PROJECT_SOURCE_DIR})
