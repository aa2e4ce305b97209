# Heat recovery per coil: the diagnosis flags, the setpoint source, the PID setpoint strategies and
# the valve's control strategies.
foreach(name hrcdiagnosiscore hrcsetpointsource hrcsetpointstrategy hrccontrolstrategy)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp)
        tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp LIBS tavo_regl)
    endif()
endforeach()
