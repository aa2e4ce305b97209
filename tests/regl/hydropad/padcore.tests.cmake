# The wetted-pad control and its input and output cores on the unit's tree.
foreach(name hydropadcore padinputs)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/HydroPadRig.h
        LIBS tavo_regl Qt5::Sql)
endforeach()
