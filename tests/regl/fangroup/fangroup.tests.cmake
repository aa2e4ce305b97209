# Fan groups: the group core, its states, the fan views, the analog drive value and the balancers.
foreach(name fangroupcore fangroupstates fanview)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/FanGroupFixture.h
        LIBS tavo_regl)
endforeach()

# One 100 ms step of two EC groups of twelve fans with its heap allocations; run by hand.
add_executable(bench_fangroups EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_fangroups.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/AllocationCounter.cpp)
target_link_libraries(bench_fangroups PRIVATE tavo_regl tavo_testsupport tavo_config Qt5::Test)
set_target_properties(bench_fangroups PROPERTIES AUTOMOC ON)
