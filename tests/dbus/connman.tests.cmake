# The connman client against the Python connman fake on a private bus (tests/support/dbus).
tavo_add_test(tst_connman SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_connman.cpp LIBS tavo_dbus)
