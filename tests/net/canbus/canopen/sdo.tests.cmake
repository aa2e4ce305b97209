# SDO request queue and dispatch, Modbus tunnel, CANopen gateway; scripted slaves on the in-memory bus.
tavo_add_test_rig(tavo_canopentestbus
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/CanOpenTestBus.cpp ${CMAKE_CURRENT_LIST_DIR}/CanOpenTestBus.h LIBS tavo_net)
target_compile_definitions(tavo_canopentestbus PRIVATE TAVO_SOURCE_SHARE_DIR="${PROJECT_SOURCE_DIR}/share")
foreach(name tst_canopensdo tst_canopentunnel tst_canopengateway)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
        tavo_add_test(${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp LIBS tavo_net tavo_canopentestbus)
    endif()
endforeach()

# The spray-water device on a data store of the default databases and the shipped description.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/tst_dawspray.cpp)
    tavo_add_test(tst_dawspray
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_dawspray.cpp
        LIBS tavo_net Qt5::Sql)
    target_compile_definitions(tst_dawspray PRIVATE TAVO_SOURCE_SHARE_DIR="${PROJECT_SOURCE_DIR}/share")
    target_include_directories(tst_dawspray PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endif()

# Modbus latency through the CANopen gateway; run by hand, not a test.
add_executable(bench_canopengateway EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_canopengateway.cpp)
target_link_libraries(bench_canopengateway PRIVATE tavo_canopentestbus tavo_testsupport tavo_net tavo_config)
