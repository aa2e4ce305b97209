# The universal I/O pins' analog input and output on the unit's schema.
tavo_add_test(tst_uioanalogio SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_uioanalogio.cpp LIBS tavo_env)
