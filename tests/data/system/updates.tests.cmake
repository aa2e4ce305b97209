# The software slots from fixture system-update databases.
tavo_add_test(tst_systemmanager SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_systemmanager.cpp LIBS tavo_data)
# The USB storage watcher on events fed by hand.
tavo_add_test(tst_usbstorage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_usbstorage.cpp LIBS tavo_data)
