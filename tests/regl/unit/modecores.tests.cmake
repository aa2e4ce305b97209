# Motor management's mode cores: manual mode, night setback, the daily clock window, the subcooler.
foreach(name manualmode nightsetback clockmonitor subcooler)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp LIBS tavo_regl)
endforeach()
