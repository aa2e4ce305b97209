# tavo_generate_text_tables(<target> <kind>)
# The menu's text tables, generated at build time from tables/texts and the schema into
# generated/<kind>/…/TextTables.cpp and compiled into <target>. kind "data" gives the option and unit
# texts (tavo_data: the events name options and units too), kind "menu" the other tables.
# The generated sources carry the texts for lupdate; i18n scans them.
function(tavo_generate_text_tables target kind)
    set(script ${PROJECT_SOURCE_DIR}/tools/gen_text_tables.py)
    set(texts ${PROJECT_SOURCE_DIR}/tables/texts)
    set(schema ${PROJECT_SOURCE_DIR}/schema)
    if(kind STREQUAL "data")
        set(source ${PROJECT_BINARY_DIR}/generated/data/evt/menutexts/TextTables.cpp)
    else()
        set(source ${PROJECT_BINARY_DIR}/generated/menu/texts/TextTables.cpp)
    endif()
    file(GLOB tables CONFIGURE_DEPENDS ${texts}/*.csv)
    add_custom_command(
        OUTPUT ${source}
        COMMAND Python3::Interpreter ${script}
            --texts ${texts} --param-classes ${schema}/param_classes.csv
            --node-classes ${schema}/node_classes.csv --enum-types ${schema}/enum_types.csv
            --enum-values ${schema}/enum_values.csv --unit-types ${schema}/unit_types.csv
            --levels ${PROJECT_SOURCE_DIR}/tables/menu/levels.csv --${kind}-source ${source}
        DEPENDS ${script} ${PROJECT_SOURCE_DIR}/tools/gen_modbus_tables.py ${tables} ${schema}/param_classes.csv
            ${schema}/node_classes.csv
            ${schema}/enum_types.csv ${schema}/enum_values.csv ${schema}/unit_types.csv
            ${PROJECT_SOURCE_DIR}/tables/menu/levels.csv
        COMMENT "Generating the ${kind} text tables"
        VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()
