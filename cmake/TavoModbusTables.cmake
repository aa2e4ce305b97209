# The register tables of the Modbus maps: generated at build time from the tables under
# tables/modbus (checked against the schema) and compiled into tavo_maps. The current map
# (Net::Modbus::Next::NextStorage) takes tables/modbus, the pad-system map
# (Net::Modbus::Hydropad::HydropadStorage) tables/modbus/hydropad. Included from
# src/maps/CMakeLists.txt after tavo_maps is defined.
function(_tavo_generate_modbus_tables target map tables_dir out_dir output comment)
    set(script ${PROJECT_SOURCE_DIR}/tools/gen_modbus_tables.py)
    set(node_classes ${PROJECT_SOURCE_DIR}/schema/node_classes.csv)
    set(param_classes ${PROJECT_SOURCE_DIR}/schema/param_classes.csv)
    set(output ${out_dir}/${output})

    set(tables)
    foreach(name ${ARGN})
        list(APPEND tables ${tables_dir}/${name}.csv)
    endforeach()

    add_custom_command(
        OUTPUT ${output}
        COMMAND Python3::Interpreter ${script}
            --node-classes ${node_classes}
            --param-classes ${param_classes}
            --tables ${tables_dir}
            --source ${output}
            --map ${map}
        DEPENDS ${script} ${node_classes} ${param_classes} ${tables}
        COMMENT "${comment}"
        VERBATIM)
    # Plain C++ without Q_OBJECT: nothing for moc.
    set_source_files_properties(${output} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${output})
endfunction()

_tavo_generate_modbus_tables(tavo_maps next ${PROJECT_SOURCE_DIR}/tables/modbus
    ${TAVO_GENERATED_DIR}/maps/next NextTables.cpp
    "Generating the register tables of the current Modbus map"
    Coils DiscreteInputs
    HoldingRegistersDateType HoldingRegistersEnumType HoldingRegistersFloat64Type
    HoldingRegistersInt64Type HoldingRegistersNodeType HoldingRegistersStringType
    HoldingRegistersTimeType InputRegistersDateType InputRegistersEnumType
    InputRegistersFloat64Type InputRegistersInt64Type InputRegistersStringType
    InputRegistersTimeType)

_tavo_generate_modbus_tables(tavo_maps hydropad ${PROJECT_SOURCE_DIR}/tables/modbus/hydropad
    ${TAVO_GENERATED_DIR}/maps/hydropad HydropadTables.cpp
    "Generating the register tables of the pad-system Modbus map"
    HoldingRegistersBoolType HoldingRegistersEnumType HoldingRegistersFloat64Type
    HoldingRegistersInt64Type InputRegistersBoolType InputRegistersFloat64Type
    InputRegistersInt64Type)
