# Heat recovery per coil: the diagnosis flags, the setpoint source, the PID setpoint strategies, the
# valve's control strategies, the system supervision, the valve and the operation.
foreach(name hrcdiagnosiscore hrcsetpointsource hrcsetpointstrategy hrccontrolstrategy hrcsystemcore hrcvalvecore
        hrcoperationcore)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp)
        tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp LIBS tavo_regl)
    endif()
endforeach()

# The PID tick of five coils in continuous HRC control, with its heap allocations; run by hand.
add_executable(bench_hrcsetpointstrategy EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_hrcsetpointstrategy.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/AllocationCounter.cpp)
target_link_libraries(bench_hrcsetpointstrategy PRIVATE tavo_regl tavo_testsupport tavo_config Qt5::Test)
set_target_properties(bench_hrcsetpointstrategy PROPERTIES AUTOMOC ON)
