# Register-region tables of the field-device drivers: each CSV under tables/ is generated at build
# time by tools/gen_region_tables.py into one function of the driver and compiled into its library.
#
#   tavo_generate_region_table(<target> TABLE <csv> OUTPUT <generated .cpp, relative>
#       INCLUDE <header> FUNCTION <qualified name> ROW_TYPE <qualified type> ROWS <count>
#       [FIELDS <columns of the row type, comma-separated>] [NAME_ENUM <qualified enumeration>])
function(tavo_generate_region_table target)
    cmake_parse_arguments(ARG "" "TABLE;OUTPUT;INCLUDE;FUNCTION;ROW_TYPE;ROWS;FIELDS;NAME_ENUM" "" ${ARGN})
    set(options)
    if(ARG_FIELDS)
        list(APPEND options --fields ${ARG_FIELDS})
    endif()
    if(ARG_NAME_ENUM)
        list(APPEND options --name-enum ${ARG_NAME_ENUM})
    endif()
    set(script ${PROJECT_SOURCE_DIR}/tools/gen_region_tables.py)
    set(table ${PROJECT_SOURCE_DIR}/${ARG_TABLE})
    set(output ${TAVO_GENERATED_DIR}/${ARG_OUTPUT})
    add_custom_command(
        OUTPUT ${output}
        COMMAND Python3::Interpreter ${script}
            --table ${table}
            --source ${output}
            --include ${ARG_INCLUDE}
            --function ${ARG_FUNCTION}
            --row-type ${ARG_ROW_TYPE}
            --rows ${ARG_ROWS}
            ${options}
        DEPENDS ${script} ${table}
        COMMENT "Generating the register regions of ${ARG_TABLE}"
        VERBATIM)
    # Plain C++ without Q_OBJECT: nothing for moc.
    set_source_files_properties(${output} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${output})
endfunction()
