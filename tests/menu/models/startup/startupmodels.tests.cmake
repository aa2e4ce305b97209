# The commissioning wizard's fan-scan models and fan-page validators.
tavo_add_test(tst_fandrivestartupmodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fandrivestartupmodel.cpp
    LIBS tavo_menu tavo_translations)
# The EC fans' scan and checks over three fans on the fan bench and the real fan manager.
tavo_add_test(tst_ecfanstartup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_ecfanstartup.cpp LIBS tavo_menu Qt5::Sql)
set_tests_properties(tst_ecfanstartup PROPERTIES TIMEOUT 120)
# The frequency drives' scan and commit, over a simulated drive behind the I/O modules.
tavo_add_test(tst_frequencydrivestartup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_frequencydrivestartup.cpp
    LIBS tavo_menu Qt5::Sql tavo_driverig tavo_translations)
set_tests_properties(tst_frequencydrivestartup PROPERTIES TIMEOUT 120)
