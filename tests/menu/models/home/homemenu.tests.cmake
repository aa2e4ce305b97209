# The home screen's carousel and its pages on the unit's tree.
tavo_add_test(tst_homemenumanager SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_homemenumanager.cpp
    LIBS tavo_menu tavo_translations)
