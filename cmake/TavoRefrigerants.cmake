# The refrigerant coefficient table of HeatX::RefrigTempConverter: generated at build time from
# tables/refrigerants/refrigerants.csv (checked against the enum values of the schema) into
# generated/heatx and compiled into tavo_heatx. Included from src/heatx/CMakeLists.txt after
# tavo_heatx is defined.
function(_tavo_generate_refrigerants target)
    set(script ${PROJECT_SOURCE_DIR}/tools/gen_refrigerants.py)
    set(enum_values ${PROJECT_SOURCE_DIR}/schema/enum_values.csv)
    set(table ${PROJECT_SOURCE_DIR}/tables/refrigerants/refrigerants.csv)
    set(output ${TAVO_GENERATED_DIR}/heatx/RefrigTempConverterTable.cpp)

    add_custom_command(
        OUTPUT ${output}
        COMMAND Python3::Interpreter ${script}
            --enum-values ${enum_values}
            --table ${table}
            --source ${output}
        DEPENDS ${script} ${enum_values} ${table}
        COMMENT "Generating the refrigerant coefficient table"
        VERBATIM)
    # Plain C++ without Q_OBJECT: nothing for moc.
    set_source_files_properties(${output} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${output})
endfunction()

_tavo_generate_refrigerants(tavo_heatx)
