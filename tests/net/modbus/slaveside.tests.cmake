# The slave side above the servers: the TCP endpoint and its watchdog, the map selection of the
# endpoint managers and the watchdog warning and fallback. A libmodbus client is the independent
# master over TCP.

set(slaveside_support
    ${CMAKE_CURRENT_LIST_DIR}/TestRegisterMap.cpp ${CMAKE_CURRENT_LIST_DIR}/TestRegisterMap.h
    ${CMAKE_CURRENT_LIST_DIR}/SlaveSideUnit.cpp ${CMAKE_CURRENT_LIST_DIR}/SlaveSideUnit.h)
tavo_add_test_rig(tavo_slavesideunit SOURCES ${slaveside_support} LIBS tavo_net)

tavo_add_test(tst_watchdogwarning SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_watchdogwarning.cpp LIBS tavo_net)

tavo_add_test(tst_modbustcpendpoint SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_modbustcpendpoint.cpp
    LIBS tavo_net tavo_slavesideunit tavo_libmodbusclient)
tavo_add_test(tst_modbusmapselection SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_modbusmapselection.cpp
    LIBS tavo_maps tavo_slavesideunit tavo_libmodbusclient)
# The same cases under AddressSanitizer: a map removed from within its own write handler must
# not be touched after its deletion (CTest label "asan").
tavo_add_test(tst_modbusmapselection_asan
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_modbusmapselection.cpp ${slaveside_support}
        ${CMAKE_CURRENT_LIST_DIR}/LibmodbusClient.cpp ${CMAKE_CURRENT_LIST_DIR}/LibmodbusClient.h
    LIBS tavo_maps PkgConfig::LIBMODBUS Threads::Threads)
target_compile_options(tst_modbusmapselection_asan PRIVATE -fsanitize=address -fno-omit-frame-pointer)
target_link_options(tst_modbusmapselection_asan PRIVATE -fsanitize=address)
set_tests_properties(tst_modbusmapselection_asan PROPERTIES LABELS asan)
set_property(TEST tst_modbusmapselection_asan APPEND PROPERTY ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")

# The Modbus TCP benchmark also measures the endpoint behind its manager with a register map.
if(TARGET bench_modbustcp)
    target_link_libraries(bench_modbustcp PRIVATE tavo_slavesideunit)
endif()
