# The home screen's carousel and its pages on the unit's tree.
tavo_add_test(tst_homemenumanager SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_homemenumanager.cpp
    LIBS tavo_menu tavo_translations)
# The window of active alarms and warnings: its models and its three periods.
tavo_add_test(tst_systemmessages SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_systemmessages.cpp
    LIBS tavo_menu tavo_translations)
