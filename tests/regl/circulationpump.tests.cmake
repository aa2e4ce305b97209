# The pumps' fault contacts and the per-coil pump-changeover supervision, on the unit's schema with
# copies of the default event log and permanent log.
tavo_add_test(tst_circulationpumpcore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_circulationpumpcore.cpp
    LIBS tavo_regl)
