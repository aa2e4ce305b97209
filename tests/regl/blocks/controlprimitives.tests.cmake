# The small control parts that the coil, fan-group, free-cooling and pad loops are built from.
foreach(name parampidcontroller trapezoidweighting unitvalues reglmodecore releasecore fanlockcore
        simpleanalogsignalcore)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp LIBS tavo_regl)
endforeach()

# The coils' PID step with its heap allocations; run by hand.
add_executable(bench_parampidcontroller EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_parampidcontroller.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/AllocationCounter.cpp)
target_link_libraries(bench_parampidcontroller PRIVATE tavo_regl tavo_testsupport tavo_config Qt5::Test)
set_target_properties(bench_parampidcontroller PROPERTIES AUTOMOC ON)
