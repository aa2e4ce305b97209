# The real program's network configuration against the connman fake on a private bus in its unit
# folder, observed over Modbus TCP.
tavo_add_test(tst_connmanprogram
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_connmanprogram.cpp
    LIBS tavo_dbus Qt5::Network tavo_libmodbusclient)
add_dependencies(tst_connmanprogram tavo_relative)
target_compile_definitions(tst_connmanprogram PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
set_tests_properties(tst_connmanprogram PROPERTIES TIMEOUT 120)
tavo_serve_modbus_tcp(tst_connmanprogram)
