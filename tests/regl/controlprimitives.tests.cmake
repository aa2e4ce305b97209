# The small control parts that the coil, fan-group, free-cooling and pad loops are built from.
foreach(name parampidcontroller trapezoidweighting unitvalues reglmodecore releasecore fanlockcore
        simpleanalogsignalcore)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp LIBS tavo_regl)
endforeach()
