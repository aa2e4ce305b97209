tavo_add_test_rig(tavo_monitorrig SOURCES ${CMAKE_CURRENT_LIST_DIR}/MonitorRig.cpp ${CMAKE_CURRENT_LIST_DIR}/MonitorRig.h
    ${CMAKE_CURRENT_LIST_DIR}/MonitorEvents.h LIBS tavo_heatx)
tavo_add_test(tst_monitorintervalstates
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_monitorintervalstates.cpp LIBS tavo_heatx)
foreach(test tst_measuremonitor tst_measurestates tst_monitormanager)
    tavo_add_test(${test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${test}.cpp LIBS tavo_heatx tavo_monitorrig)
endforeach()
tavo_add_test(tst_spreadmeasurestates
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_spreadmeasurestates.cpp LIBS tavo_heatx)

# Built on request only: cmake --build <dir> --target bench_monitormanager
add_executable(bench_monitormanager EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_monitormanager.cpp)
target_link_libraries(bench_monitormanager PRIVATE tavo_testsupport Qt5::Test tavo_heatx tavo_config)

# The valves' emergency interval states, emergency states and monitors.
tavo_add_test(tst_emcymonitor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_emcymonitor.cpp LIBS tavo_heatx)
