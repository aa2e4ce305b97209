# The register tables of the current Modbus map (Net::Modbus::Next::NextStorage): generated at build
# time from the tables under tables/modbus (checked against the schema) into
# generated/net/modbus/next and compiled into tavo_net. Included from src/net/CMakeLists.txt after
# tavo_net is defined.
function(_tavo_generate_modbus_tables target)
    set(script ${PROJECT_SOURCE_DIR}/tools/gen_modbus_tables.py)
    set(node_classes ${PROJECT_SOURCE_DIR}/schema/node_classes.csv)
    set(param_classes ${PROJECT_SOURCE_DIR}/schema/param_classes.csv)
    set(tables_dir ${PROJECT_SOURCE_DIR}/tables/modbus)
    set(out_dir ${TAVO_GENERATED_DIR}/net/modbus/next)
    set(output ${out_dir}/NextTables.cpp)

    set(tables)
    foreach(name Coils DiscreteInputs
            HoldingRegistersDateType HoldingRegistersEnumType HoldingRegistersFloat64Type
            HoldingRegistersInt64Type HoldingRegistersNodeType HoldingRegistersStringType
            HoldingRegistersTimeType InputRegistersDateType InputRegistersEnumType
            InputRegistersFloat64Type InputRegistersInt64Type InputRegistersStringType
            InputRegistersTimeType)
        list(APPEND tables ${tables_dir}/${name}.csv)
    endforeach()

    add_custom_command(
        OUTPUT ${output}
        COMMAND Python3::Interpreter ${script}
            --node-classes ${node_classes}
            --param-classes ${param_classes}
            --tables ${tables_dir}
            --source ${output}
        DEPENDS ${script} ${node_classes} ${param_classes} ${tables}
        COMMENT "Generating the register tables of the current Modbus map"
        VERBATIM)
    # Plain C++ without Q_OBJECT: nothing for moc.
    set_source_files_properties(${output} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${output})
endfunction()

_tavo_generate_modbus_tables(tavo_net)
