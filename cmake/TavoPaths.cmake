# The path catalogue Data::Tree::Paths: generated at build time from the tables under tables/paths
# (checked against schema/node_classes.csv) into generated/data/tree and compiled into tavo_data.
# Included from src/data/CMakeLists.txt after tavo_data is defined.
function(_tavo_generate_paths target)
    set(script ${PROJECT_SOURCE_DIR}/tools/gen_paths.py)
    set(node_classes ${PROJECT_SOURCE_DIR}/schema/node_classes.csv)
    set(tables_dir ${PROJECT_SOURCE_DIR}/tables/paths)
    set(out_dir ${PROJECT_BINARY_DIR}/generated/data/tree)
    set(outputs ${out_dir}/Paths.h ${out_dir}/Paths.cpp ${out_dir}/PathsList.h)

    add_custom_command(
        OUTPUT ${outputs}
        COMMAND Python3::Interpreter ${script}
            --node-classes ${node_classes}
            --plain ${tables_dir}/plain.csv
            --one-index ${tables_dir}/one_index.csv
            --two-index ${tables_dir}/two_index.csv
            --header ${out_dir}/Paths.h
            --source ${out_dir}/Paths.cpp
            --list ${out_dir}/PathsList.h
        DEPENDS ${script} ${node_classes}
            ${tables_dir}/plain.csv ${tables_dir}/one_index.csv ${tables_dir}/two_index.csv
        COMMENT "Generating the path catalogue"
        VERBATIM)
    # Plain C++ without Q_OBJECT or Q_GADGET: nothing for moc.
    set_source_files_properties(${outputs} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${outputs})
endfunction()

_tavo_generate_paths(tavo_data)
