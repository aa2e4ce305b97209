# The menu's constant tables: generated at build time from the tables under tables/menu into
# generated/menu/models/tree and compiled into tavo_menu. The level header is a Q_GADGET, so AUTOMOC
# reads it. Included from src/menu/CMakeLists.txt after tavo_menu is defined.
function(_tavo_generate_menu_tables target)
    set(script ${PROJECT_SOURCE_DIR}/tools/gen_menu_tables.py)
    set(levels ${PROJECT_SOURCE_DIR}/tables/menu/levels.csv)
    set(instances ${PROJECT_SOURCE_DIR}/tables/menu/instances.csv)
    set(tree ${PROJECT_SOURCE_DIR}/tables/menu/tree.csv)
    set(params ${PROJECT_SOURCE_DIR}/schema/param_classes.csv)
    set(nodes ${PROJECT_SOURCE_DIR}/schema/node_classes.csv)
    set(paths ${PROJECT_SOURCE_DIR}/tables/paths)
    set(template ${PROJECT_SOURCE_DIR}/src/menu/models/tree/MenuLevel.h.in)
    set(header ${PROJECT_BINARY_DIR}/generated/menu/models/tree/MenuLevel.h)
    set(tree_source ${PROJECT_BINARY_DIR}/generated/menu/models/tree/MenuTreeTable.cpp)

    add_custom_command(
        OUTPUT ${header} ${tree_source}
        COMMAND Python3::Interpreter ${script}
            --levels ${levels} --level-count 292
            --level-template ${template} --level-header ${header}
            --tree ${tree} --instances ${instances} --param-classes ${params}
            --node-classes ${nodes} --paths ${paths} --tree-source ${tree_source}
        DEPENDS ${script} ${PROJECT_SOURCE_DIR}/tools/gen_modbus_tables.py ${levels} ${instances} ${tree} ${params} ${nodes}
            ${paths}/plain.csv ${paths}/one_index.csv ${paths}/two_index.csv ${template}
        COMMENT "Generating the menu tables"
        VERBATIM)
    target_sources(${target} PRIVATE ${header} ${tree_source})
endfunction()

_tavo_generate_menu_tables(tavo_menu)
