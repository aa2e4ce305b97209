# The motor side's and the unit's diagnosis; the unit's drives the real I/O controller's panel LEDs
# and a relay against the fake controller on a pseudo-terminal.
foreach(name motordiagnosis diagnosis)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp LIBS tavo_regl tavo_env)
endforeach()
