# tavo_generate_schema(<target>)
# Generates the identifier headers of the data tree and the default node-parameter database
# from the tables under schema/, and makes them part of <target> (AUTOMOC reads the headers).
# The database lands in the build tree (share/default), standing in for the installed one.
function(tavo_generate_schema target)
    set(schema_dir ${PROJECT_SOURCE_DIR}/schema)
    set(template_dir ${PROJECT_SOURCE_DIR}/src/data/tree)
    set(header_dir ${PROJECT_BINARY_DIR}/generated/data/tree)
    set(database ${PROJECT_BINARY_DIR}/share/default/node-param.sqlite3)
    set(script ${PROJECT_SOURCE_DIR}/tools/gen_schema.py)

    set(holders NodeClass NodeInterface EnumType ParamClass UnitType DataType DataPointType DataPointError)
    set(headers)
    set(templates)
    foreach(holder IN LISTS holders)
        list(APPEND headers ${header_dir}/${holder}.h)
        list(APPEND templates ${template_dir}/${holder}.h.in)
    endforeach()
    file(GLOB tables CONFIGURE_DEPENDS ${schema_dir}/*.csv)

    # Data::Enum::<Type>, one header per enumerated type; the list of types is read when configuring.
    set(enum_dir ${PROJECT_BINARY_DIR}/generated/data/enum)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${schema_dir}/enum_types.csv)
    file(STRINGS ${schema_dir}/enum_types.csv enum_rows)
    list(REMOVE_AT enum_rows 0)
    foreach(row IN LISTS enum_rows)
        string(REGEX REPLACE "^[^,]*,([^,]*).*$" "\\1" enum_key "${row}")
        list(APPEND headers ${enum_dir}/${enum_key}.h)
    endforeach()

    add_custom_command(
        OUTPUT ${headers} ${database}
        COMMAND Python3::Interpreter ${script}
            --schema-dir ${schema_dir} --template-dir ${template_dir}
            --header-dir ${header_dir} --database ${database} --enum-dir ${enum_dir}
        DEPENDS ${script} ${tables} ${templates}
        COMMENT "Generating the schema identifiers and the default node-parameter database"
        VERBATIM)
    target_sources(${target} PRIVATE ${headers} ${database})
    set_source_files_properties(${database} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# Included from src/data (one line there): the data library carries the generated schema.
if(TARGET tavo_data)
    tavo_generate_schema(tavo_data)
endif()
