# The window of active alarms and warnings: its models and its three periods.
tavo_add_test(tst_systemmessages SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_systemmessages.cpp
    LIBS tavo_menu tavo_translations)
