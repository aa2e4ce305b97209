# SLCMM: the core, its deviation range monitor and the temperature and pressure control loops.
tavo_add_test(tst_slcmm SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_slcmm.cpp LIBS tavo_regl)
