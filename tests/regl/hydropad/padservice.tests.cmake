# The pads' service intervals, diagnosis messages and the user interface's service monitor on the
# unit's tree with the real event log and permanent log.
foreach(name padservicemonitor paddiagnosis hydropadservicemonitor)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/PadServiceRig.h
        LIBS tavo_regl Qt5::Sql)
endforeach()
