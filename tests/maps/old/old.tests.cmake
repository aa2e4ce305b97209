# The compatibility register map on the unit's tree, in process.
tavo_add_test_rig(tavo_oldmapfixture
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/OldMapFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/OldMapFixture.h LIBS tavo_maps)
tavo_add_test(tst_oldstorage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_oldstorage.cpp LIBS tavo_maps tavo_oldmapfixture)
tavo_add_test(tst_oldinputregisters SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_oldinputregisters.cpp
    LIBS tavo_maps tavo_oldmapfixture)
tavo_add_test(tst_oldinputtables SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_oldinputtables.cpp
    LIBS tavo_maps tavo_oldmapfixture)
tavo_add_test(tst_oldaifunctions SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_oldaifunctions.cpp
    LIBS tavo_maps tavo_oldmapfixture)
tavo_add_test(tst_oldfunctionregisters SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_oldfunctionregisters.cpp
    LIBS tavo_maps tavo_oldmapfixture)
tavo_add_test(tst_oldconverters SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_oldconverters.cpp LIBS tavo_maps)

# The compatibility map against the current one and a libmodbus reference; built on request only
# (cmake --build <dir> --target bench_compatmap), figures in docs/BENCHMARKS.md.
pkg_check_modules(COMPATBENCH_LIBMODBUS IMPORTED_TARGET libmodbus)
if(COMPATBENCH_LIBMODBUS_FOUND)
    find_package(Threads REQUIRED)
    add_executable(bench_compatmap EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_compatmap.cpp
        ${PROJECT_SOURCE_DIR}/tests/net/modbus/LibmodbusLoad.cpp ${PROJECT_SOURCE_DIR}/tests/net/modbus/LibmodbusReferenceServer.cpp
        ${PROJECT_SOURCE_DIR}/tests/support/AllocationCounter.cpp)
    target_link_libraries(bench_compatmap PRIVATE
        tavo_maps tavo_testsupport tavo_config PkgConfig::COMPATBENCH_LIBMODBUS Threads::Threads)
endif()
