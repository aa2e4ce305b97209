# A coil's setpoint chain: setpoints and their selection, process value, setpoint shift and
# deviation.
foreach(name setpoint setpointselector processvalueselector setpointshifter autocoilsrc)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp)
        tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp LIBS tavo_regl)
    endif()
endforeach()
