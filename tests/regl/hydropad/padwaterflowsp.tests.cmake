# The pads' water-flow setpoint chain: the evaporation estimate without a tree, the cores on the unit's tree.
foreach(name padevaporation padwaterflowsp)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp LIBS tavo_regl)
endforeach()
