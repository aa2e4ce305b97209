# tavo_generate_events(<target>)
# Generates the event-class identifiers (data/evt/EventClass.h) and the default event-log database
# from the event tables under schema/, and makes them part of <target> (AUTOMOC reads the header).
# The database lands in the build tree (share/default), standing in for the installed one.
function(tavo_generate_events target)
    set(schema_dir ${PROJECT_SOURCE_DIR}/schema)
    set(template ${PROJECT_SOURCE_DIR}/src/data/evt/EventClass.h.in)
    set(header ${PROJECT_BINARY_DIR}/generated/data/evt/EventClass.h)
    set(database ${PROJECT_BINARY_DIR}/share/default/event-log.sqlite3)
    set(script ${PROJECT_SOURCE_DIR}/tools/gen_events.py)
    set(tables
        ${schema_dir}/event_levels.csv
        ${schema_dir}/event_categories.csv
        ${schema_dir}/event_classes.csv)

    add_custom_command(
        OUTPUT ${header} ${database}
        COMMAND Python3::Interpreter ${script}
            --schema-dir ${schema_dir} --template ${template}
            --header ${header} --database ${database}
        DEPENDS ${script} ${tables} ${template}
        COMMENT "Generating the event-class identifiers and the default event-log database"
        VERBATIM)
    target_sources(${target} PRIVATE ${header} ${database})
    set_source_files_properties(${database} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# Included from src/data (one line there): the data library carries the event classes.
if(TARGET tavo_data)
    tavo_generate_events(tavo_data)
endif()
