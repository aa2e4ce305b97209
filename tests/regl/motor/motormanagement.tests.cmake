# Motor management: modes, control values, mode events, blocks and the grouping of fan rows.
tavo_add_test(tst_motormanagement SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_motormanagement.cpp LIBS tavo_regl)
