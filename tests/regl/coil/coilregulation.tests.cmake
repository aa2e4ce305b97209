# A coil's regulation: the coil core and its states, the fan control value and its output.
foreach(name fancvoutput coilstate autocoilstate slavecoilstate coilcore coilregulationloop)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp LIBS tavo_regl)
endforeach()

# One 100 ms tick of five automatic coils with its heap allocations; run by hand.
add_executable(bench_coilregulation EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_coilregulation.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/AllocationCounter.cpp)
target_link_libraries(bench_coilregulation PRIVATE tavo_regl tavo_testsupport tavo_config Qt5::Test)
set_target_properties(bench_coilregulation PROPERTIES AUTOMOC ON)
