# The frequency drives in the data tree: diagnosis, drive, manager and fan-drive state, on a
# simulated drive behind a test gateway or behind the I/O modules on the in-memory CAN bus.
tavo_add_test_rig(tavo_driverig SOURCES ${CMAKE_CURRENT_LIST_DIR}/DriveRig.cpp ${CMAKE_CURRENT_LIST_DIR}/DriveRig.h
    LIBS tavo_env)
foreach(name tst_frequencydrivediagnosis tst_frequencydrive tst_frequencydrivemanager)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
        tavo_add_test(${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp LIBS tavo_env Qt5::Sql tavo_driverig)
    endif()
endforeach()

# The drive manager's share of the tick with 24 operational drives; run by hand, not a test.
add_executable(bench_frequencydrivemanager EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_frequencydrivemanager.cpp)
target_link_libraries(bench_frequencydrivemanager PRIVATE tavo_driverig tavo_env tavo_testsupport tavo_config Qt5::Test)
