# The valve core and the bypass valve of a coil, on copies of the unit's default databases.
tavo_add_test(tst_valvecore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_valvecore.cpp LIBS tavo_regl)

# Flow control with logged cores, on copies of the unit's default databases.
tavo_add_test(tst_flowcontrol SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_flowcontrol.cpp LIBS tavo_regl)

# Flow control's step with five coils and a rebuild, with heap allocations; run by hand.
add_executable(bench_flowcontrol EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_flowcontrol.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/AllocationCounter.cpp)
target_link_libraries(bench_flowcontrol PRIVATE tavo_regl tavo_testsupport tavo_config Qt5::Test)
set_target_properties(bench_flowcontrol PROPERTIES AUTOMOC ON)
