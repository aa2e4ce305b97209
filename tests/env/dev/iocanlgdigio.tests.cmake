# The on-board analog and digital channels on the unit's schema, with the fake controller for the
# end-to-end case.
tavo_add_test(tst_iocanlgdigio
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_iocanlgdigio.cpp ${CMAKE_CURRENT_LIST_DIR}/IocChannelReader.h ${PROJECT_SOURCE_DIR}/tests/env/io/SignalEvents.h
    LIBS tavo_env tavo_maps)

# The 100 ms step with its heap allocations; run by hand.
add_executable(bench_iocanlgdigio EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_iocanlgdigio.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/AllocationCounter.cpp)
target_link_libraries(bench_iocanlgdigio PRIVATE tavo_env tavo_testsupport tavo_config Qt5::Test)
set_target_properties(bench_iocanlgdigio PROPERTIES AUTOMOC ON)
