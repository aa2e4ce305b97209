# A coil's regulation: the coil core and its states, the fan control value and its output.
foreach(name fancvoutput coilstate autocoilstate slavecoilstate coilcore coilregulationloop)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp LIBS tavo_regl)
endforeach()
