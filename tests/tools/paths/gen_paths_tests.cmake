# CTests of tools/gen_paths.py: small good tables, and copies of them with one broken row each.
# Each case: name, plain table, one-index table, two-index table, expected error ("" = success).
set(_dir ${CMAKE_CURRENT_LIST_DIR})
set(_cases
    "good|good_plain|good_one_index|good_two_index|"
    "misnamed|misnamed_plain|good_one_index|good_two_index|misnamed_plain.csv:3: function name 'heatExchangerCoil' breaks the naming rule"
    "misnamed_fixed_index|good_plain|misnamed_fixed_one_index|good_two_index|misnamed_fixed_one_index.csv:4: function name 'heatExchangerCoilsCoilInletTemp1' breaks the naming rule: its path gives 'heatExchangerCoilsCoil1InletTemp'"
    "duplicate|duplicate_plain|good_one_index|good_two_index|duplicate_plain.csv:6: duplicate function 'heatExchangerCoils'"
    "plus_without_parent|orphan_plus_plain|good_one_index|good_two_index|orphan_plus_plain.csv:4: entry marked \\+ but no entry"
    "wrong_id|good_plain|wrong_id_one_index|good_two_index|wrong_id_one_index.csv:2: node key 'Coil\\(39\\)@i': the schema gives Coil the id 38"
    "unknown_key|good_plain|wrong_key_one_index|good_two_index|wrong_key_one_index.csv:3: node key 'InletTemperature\\(43\\)@0': no node class"
    "wrong_range|good_plain|wrong_range_one_index|good_two_index|wrong_range_one_index.csv:3: range of i is 4 but 'heatExchangerCoilsCoil' has 5"
    "unknown_built_from|good_plain|good_one_index|unknown_built_from_two_index|unknown_built_from_two_index.csv:2: unknown built-from function 'systemNetworkEthIp5'"
)
foreach(_case IN LISTS _cases)
    string(REPLACE "|" ";" _fields "${_case}")
    list(GET _fields 0 _name)
    list(GET _fields 1 _plain)
    list(GET _fields 2 _one)
    list(GET _fields 3 _two)
    list(GET _fields 4 _expect)
    set(_args
        -DPYTHON=${Python3_EXECUTABLE}
        -DGENERATOR=${PROJECT_SOURCE_DIR}/tools/gen_paths.py
        -DNODE_CLASSES=${PROJECT_SOURCE_DIR}/schema/node_classes.csv
        -DPLAIN=${_dir}/${_plain}.csv
        -DONE_INDEX=${_dir}/${_one}.csv
        -DTWO_INDEX=${_dir}/${_two}.csv
        -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/gen_paths_${_name})
    if(_expect)
        list(APPEND _args "-DEXPECT=${_expect}")
    endif()
    add_test(NAME gen_paths_${_name}
        COMMAND ${CMAKE_COMMAND} ${_args} -P ${_dir}/run_gen_paths.cmake)
endforeach()
