# The RAUC and login1 clients against the Python fakes on a private bus (tests/support/dbus).
tavo_add_test(tst_rauc SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_rauc.cpp LIBS tavo_dbus)
tavo_add_test(tst_login1 SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_login1.cpp LIBS tavo_dbus)
