# The Modbus TCP endpoint of the running program against a plain libmodbus server. Built on request
# only (cmake --build <dir> --target bench_tavotcp); the figures are in docs/BENCHMARKS.md.
# The libmodbus client and reference server are shared with bench_modbustcp.
pkg_check_modules(PROGRAMBENCH_LIBMODBUS IMPORTED_TARGET libmodbus)
if(PROGRAMBENCH_LIBMODBUS_FOUND)
    find_package(Threads REQUIRED)
    set(tcp_bench_support
        ${CMAKE_CURRENT_LIST_DIR}/LibmodbusLoad.cpp ${CMAKE_CURRENT_LIST_DIR}/LibmodbusLoad.h
        ${CMAKE_CURRENT_LIST_DIR}/LibmodbusReferenceServer.cpp ${CMAKE_CURRENT_LIST_DIR}/LibmodbusReferenceServer.h)
    add_executable(bench_tavotcp EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_tavotcp.cpp ${tcp_bench_support})
    target_link_libraries(bench_tavotcp PRIVATE
        tavo_testsupport tavo_config Qt5::Network PkgConfig::PROGRAMBENCH_LIBMODBUS Threads::Threads)
    # The program is started as it is built for `make run`: on the build tree's folders and port.
    add_dependencies(bench_tavotcp tavo)
    target_compile_definitions(bench_tavotcp PRIVATE TAVO_PROGRAM_EXE="$<TARGET_FILE:tavo>")
    if(TARGET bench_modbustcp)
        target_sources(bench_modbustcp PRIVATE ${tcp_bench_support})
    endif()
else()
    message(STATUS "libmodbus not found: bench_tavotcp is not built")
endif()
