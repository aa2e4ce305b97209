# The pad-system register map behind the TCP endpoint, with libmodbus as the independent master.
find_package(Threads REQUIRED)
pkg_check_modules(HYDROPAD_LIBMODBUS IMPORTED_TARGET libmodbus)
if(HYDROPAD_LIBMODBUS_FOUND)
    tavo_add_test(tst_hydropadstorage
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hydropadstorage.cpp
        LIBS tavo_maps tavo_libmodbusclient)
else()
    message(STATUS "libmodbus not found: tst_hydropadstorage is not built")
endif()
