# The commissioning state on the unit's tree with the real event manager.
tavo_add_test(tst_systemstartup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_systemstartup.cpp
    LIBS tavo_systemstartup tavo_translations)
# Commissioning: the fans page, the coil types, the set points and the default I/O wiring.
tavo_add_test(tst_startupconfig SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startupconfig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommissioningUnit.h LIBS tavo_systemstartup tavo_translations)
tavo_add_test(tst_startupioassignment SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startupioassignment.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommissioningUnit.h LIBS tavo_systemstartup tavo_translations)
# A whole commissioning on a copy of the unit's databases with the real environment and features.
tavo_add_test(tst_commissioningflow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_commissioningflow.cpp
    LIBS tavo_systemstartup tavo_regl tavo_heatx tavo_translations)
