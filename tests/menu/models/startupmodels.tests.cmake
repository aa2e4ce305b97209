# The commissioning wizard's fan-scan models and fan-page validators.
tavo_add_test(tst_fandrivestartupmodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fandrivestartupmodel.cpp
    LIBS tavo_menu tavo_translations)
# The EC fans' scan and checks over three fans on the fan bench and the real fan manager.
tavo_add_test(tst_ecfanstartup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ecfanstartup.cpp LIBS tavo_menu Qt5::Sql)
set_tests_properties(tst_ecfanstartup PROPERTIES TIMEOUT 120)
