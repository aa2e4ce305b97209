# The current register map: codings, writes, format and unit switches, the generated tables.
tavo_add_test(tst_nextstorage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_nextstorage.cpp LIBS tavo_maps)
# The lookup of a map's units by address.
tavo_add_test(tst_unitindex SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_unitindex.cpp LIBS tavo_maps)

# The map served by the TCP endpoint to libmodbus as an independent master, in a thread of its own.
tavo_add_test(tst_nextstoragetcp SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_nextstoragetcp.cpp
    LIBS tavo_maps PkgConfig::LIBMODBUS Threads::Threads)
# It builds the whole map a dozen times: 19 s of CPU, 55 s alone at a load average of 30 on 8 cores.
set_tests_properties(tst_nextstoragetcp PROPERTIES TIMEOUT 300)

# The discrete inputs of the generated tables, over TCP to libmodbus and in the register image.
tavo_add_test(tst_nextdiscreteinputs
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_nextdiscreteinputs.cpp LIBS tavo_maps tavo_libmodbusclient)

# The registries of the node-type registers, read against the path catalogue.
tavo_add_test(tst_sourceregistry SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sourceregistry.cpp LIBS tavo_maps)

# The sensor pages following the sensors of the real environment, in the maps of both endpoints.
tavo_add_test(tst_pagecontrol SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pagecontrol.cpp LIBS tavo_env tavo_maps)

# Stored writes through the current map against a bare SQLite loop on the same file system; built on
# request only (cmake --build <dir> --target bench_storedwrites), figures in docs/BENCHMARKS.md.
add_executable(bench_storedwrites EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_storedwrites.cpp
    ${PROJECT_SOURCE_DIR}/tests/net/modbus/LibmodbusLoad.cpp)
target_link_libraries(bench_storedwrites PRIVATE
    tavo_maps tavo_testsupport tavo_config PkgConfig::LIBMODBUS Threads::Threads)

# The generated tables run by run against independent lists of their rows, read and written through the map.
tavo_add_test(tst_nextregistertables SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_nextregistertables.cpp LIBS tavo_maps)
