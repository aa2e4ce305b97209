# Parameter sets exported, refused, saved and loaded through the panel of the real program, with a
# stick that the test mounts and unmounts in a private mount namespace (skipped where none can be made).
add_test(NAME tst_pymodbusparamsets
    COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/tst_pymodbusparamsets.py
            $<TARGET_FILE:tavo_relative> ${TAVO_SHARE_DIR}/default)
set_tests_properties(tst_pymodbusparamsets PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
tavo_serve_modbus_tcp(tst_pymodbusparamsets)
