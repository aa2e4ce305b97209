# Expert mode, the password protection and the security manager on the unit's tree.
tavo_add_test(tst_expertmode SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_expertmode.cpp LIBS tavo_menu)
tavo_add_test(tst_passwordprotection SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_passwordprotection.cpp LIBS tavo_menu)
tavo_add_test(tst_securitymanager SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_securitymanager.cpp LIBS tavo_menu Qt5::Qml)
