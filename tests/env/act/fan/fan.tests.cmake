# The EC fan driver: codecs and catalogue as tables, and the standard fan on the fan bench.
foreach(name tst_stdecfan tst_stdecfanregister tst_fanservicepassword)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
        tavo_add_test(${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp LIBS tavo_env Qt5::Sql)
    endif()
endforeach()
# About thirty fan runs on the line, one of them through the gateway's real 3 s time-out.
if(TARGET tst_stdecfan)
    set_tests_properties(tst_stdecfan PROPERTIES TIMEOUT 600)
endif()

# The fan's sequences as libmodbus, an independent implementation, decodes them on a second line.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(LIBMODBUS IMPORTED_TARGET libmodbus)
if(LIBMODBUS_FOUND AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/tst_stdecfanlibmodbus.cpp)
    tavo_add_test(tst_stdecfanlibmodbus SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_stdecfanlibmodbus.cpp
        LIBS tavo_env PkgConfig::LIBMODBUS Threads::Threads)
endif()

# Load of eight operational fans and the control value's way to the line; run by hand, not a test.
add_executable(bench_stdecfan EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_stdecfan.cpp)
target_link_libraries(bench_stdecfan PRIVATE tavo_testsupport tavo_env tavo_config Qt5::Test)

# Fan-drive selection and the drive states' answers on a data store.
tavo_add_test(tst_fandrivemanager SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fandrivemanager.cpp LIBS tavo_env Qt5::Sql)
# The EC fans' manager on the fan bench and the in-memory CAN bus, to the event log.
tavo_add_test(tst_fanmanager SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fanmanager.cpp LIBS tavo_env Qt5::Sql)
set_tests_properties(tst_fanmanager PROPERTIES TIMEOUT 300)

# The fan manager's share of the tick with 24 operational fans and its heap allocations; run by hand.
add_executable(bench_fanmanager EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_fanmanager.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/AllocationCounter.cpp)
target_link_libraries(bench_fanmanager PRIVATE tavo_env tavo_testsupport tavo_config Qt5::Test)

# The way of a control value to all 24 fans (8 on the on-board gateway, 16 on two I/O modules) with
# a configurable answer delay, the CPU time and the I/O controller line's requests; run by hand.
add_executable(bench_ecfanlatency EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_ecfanlatency.cpp)
target_link_libraries(bench_ecfanlatency PRIVATE tavo_env tavo_testsupport tavo_config Qt5::Test)
