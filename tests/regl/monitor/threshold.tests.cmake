# The coils' threshold emergency function and the inverse run's deviation monitoring.
foreach(name thresholdstates thresholdfunction deviationmonitoring)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp LIBS tavo_regl)
endforeach()
