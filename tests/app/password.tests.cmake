# The lock and the level's status read over Modbus TCP from the real program in a unit folder of
# its own, with every logging category at debug (pymodbus of the system Python; skipped without it).
add_test(NAME tst_pymodbuspassword
    COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/tst_pymodbuspassword.py
            $<TARGET_FILE:tavo_relative> ${TAVO_SHARE_DIR}/default)
set_tests_properties(tst_pymodbuspassword PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
tavo_serve_modbus_tcp(tst_pymodbuspassword)
