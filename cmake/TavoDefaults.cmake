# The installed default databases besides the node-parameter one (see TavoSchema.cmake): each is
# built from its SQL script under schema/defaults into the build tree's share/default, standing
# in for the installed copy, and made part of the data library.
# Included from src/data/CMakeLists.txt after tavo_data is defined.
function(_tavo_generate_default_databases target)
    set(script ${PROJECT_SOURCE_DIR}/tools/gen_defaults.py)
    set(databases)
    foreach(name IN ITEMS param-set eternal-log system-update)
        set(sql ${PROJECT_SOURCE_DIR}/schema/defaults/${name}.sql)
        set(database ${PROJECT_BINARY_DIR}/share/default/${name}.sqlite3)
        add_custom_command(
            OUTPUT ${database}
            COMMAND Python3::Interpreter ${script} --script ${sql} --database ${database}
            DEPENDS ${script} ${sql}
            COMMENT "Generating the default database ${name}.sqlite3"
            VERBATIM)
        list(APPEND databases ${database})
    endforeach()
    target_sources(${target} PRIVATE ${databases})
    set_source_files_properties(${databases} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

_tavo_generate_default_databases(tavo_data)
