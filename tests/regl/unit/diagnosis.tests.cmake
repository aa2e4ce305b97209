# The unit's diagnosis drives the real I/O controller's panel LEDs and a relay against the fake
# controller on a pseudo-terminal.
tavo_add_test(tst_diagnosis SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_diagnosis.cpp LIBS tavo_regl tavo_env)
