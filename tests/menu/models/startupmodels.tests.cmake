# The commissioning wizard's fan-scan models and fan-page validators.
tavo_add_test(tst_fandrivestartupmodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fandrivestartupmodel.cpp
    LIBS tavo_menu tavo_translations)
