# The real program's edition and commissioning seen through a libmodbus master and the event log, and
# the real program's wizard, ended by a libmodbus master that completes the commissioning.
foreach(name tst_commissioning tst_wizardprogram)
    tavo_add_test(${name}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp
        LIBS Qt5::Sql tavo_libmodbusclient)
    add_dependencies(${name} tavo_relative)
    target_compile_definitions(${name} PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
    set_tests_properties(${name} PROPERTIES TIMEOUT 120)
    tavo_serve_modbus_tcp(${name})
endforeach()
