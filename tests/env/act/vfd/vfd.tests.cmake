# The frequency-drive Modbus side: register map and codecs, formulas, and the drive proxy on a
# scripted drive.
foreach(name tst_frequencydriveparam tst_frequencydriveformulas tst_frequencydriveproxy)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
        tavo_add_test(${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp LIBS tavo_env tavo_net Qt5::Sql)
    endif()
endforeach()

# The connect sequence as libmodbus, an independent implementation, decodes it on a second line.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(LIBMODBUS IMPORTED_TARGET libmodbus)
if(LIBMODBUS_FOUND AND EXISTS ${CMAKE_CURRENT_LIST_DIR}/tst_frequencydrivelibmodbus.cpp)
    tavo_add_test(tst_frequencydrivelibmodbus SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_frequencydrivelibmodbus.cpp
        LIBS tavo_env PkgConfig::LIBMODBUS Threads::Threads)
endif()

# Load of 24 operational proxies and the control value's way to the line; run by hand, not a test.
add_executable(bench_frequencydriveproxy EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_frequencydriveproxy.cpp)
target_link_libraries(bench_frequencydriveproxy PRIVATE tavo_testsupport tavo_env tavo_config Qt5::Test)
