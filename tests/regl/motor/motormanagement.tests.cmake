# Motor management: modes, control values, mode events, blocks and the grouping of fan rows.
tavo_add_test(tst_motormanagement SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_motormanagement.cpp LIBS tavo_regl)
# The motor side's diagnosis.
tavo_add_test(tst_motordiagnosis SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_motordiagnosis.cpp LIBS tavo_regl tavo_env)
