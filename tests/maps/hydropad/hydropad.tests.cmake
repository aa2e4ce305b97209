# The pad-system register map behind the TCP endpoint, with libmodbus as the independent master.
tavo_add_test(tst_hydropadstorage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_hydropadstorage.cpp
    LIBS tavo_maps tavo_libmodbusclient)
