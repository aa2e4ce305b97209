# The menu's constant tables: generated at build time from the tables under tables/menu into
# generated/menu/models and compiled into tavo_menu. The level header is a Q_GADGET, so AUTOMOC
# reads it. Included from src/menu/CMakeLists.txt after tavo_menu is defined.
function(_tavo_generate_menu_tables target)
    set(script ${PROJECT_SOURCE_DIR}/tools/gen_menu_tables.py)
    set(levels ${PROJECT_SOURCE_DIR}/tables/menu/levels.csv)
    set(template ${PROJECT_SOURCE_DIR}/src/menu/models/MenuLevel.h.in)
    set(header ${PROJECT_BINARY_DIR}/generated/menu/models/MenuLevel.h)

    add_custom_command(
        OUTPUT ${header}
        COMMAND Python3::Interpreter ${script}
            --levels ${levels} --level-count 292
            --level-template ${template} --level-header ${header}
        DEPENDS ${script} ${levels} ${template}
        COMMENT "Generating the menu tables"
        VERBATIM)
    target_sources(${target} PRIVATE ${header})
endfunction()

_tavo_generate_menu_tables(tavo_menu)
