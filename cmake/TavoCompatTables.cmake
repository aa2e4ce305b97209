# The register keys, value codes and holding-register table of the compatibility Modbus map
# (Net::Modbus::Old::Storage): generated at build time from tables/compat (checked against the
# schema) into generated/maps/old and compiled into tavo_maps. Included from
# src/maps/CMakeLists.txt after tavo_maps is defined.
function(_tavo_generate_compat_tables target)
    set(script ${PROJECT_SOURCE_DIR}/tools/gen_compat_tables.py)
    set(node_classes ${PROJECT_SOURCE_DIR}/schema/node_classes.csv)
    set(param_classes ${PROJECT_SOURCE_DIR}/schema/param_classes.csv)
    set(tables_dir ${PROJECT_SOURCE_DIR}/tables/compat)
    set(out_dir ${TAVO_GENERATED_DIR}/maps/old)
    set(header ${out_dir}/ServerRegister.h)
    set(source ${out_dir}/OldTables.cpp)

    add_custom_command(
        OUTPUT ${header} ${source}
        COMMAND Python3::Interpreter ${script}
            --node-classes ${node_classes}
            --param-classes ${param_classes}
            --tables ${tables_dir}
            --header ${header}
            --source ${source}
        DEPENDS ${script} ${PROJECT_SOURCE_DIR}/tools/gen_modbus_tables.py ${node_classes}
            ${param_classes} ${tables_dir}/HoldingRegisters.csv ${tables_dir}/InputRegisters.csv
            ${tables_dir}/ValueCodes.csv ${tables_dir}/BitMaps.csv
        COMMENT "Generating the register tables of the compatibility Modbus map"
        VERBATIM)
    # The header declares a Q_GADGET: AUTOMOC reads it like the schema's enum headers.
    set_source_files_properties(${source} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${header} ${source})
endfunction()

_tavo_generate_compat_tables(tavo_maps)
