# The operator's language written over Modbus to the running program installs its catalogue.
add_test(NAME tst_pymodbuslanguage
    COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/tst_pymodbuslanguage.py
            $<TARGET_FILE:tavo_startup> ${TAVO_SHARE_DIR}/default)
set_tests_properties(tst_pymodbuslanguage PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
tavo_serve_modbus_tcp(tst_pymodbuslanguage)
