# The conductivity-driven purge: its monitor, cycle, valve, release, external drain and warning.
tavo_add_test(tst_purgecore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_purgecore.cpp LIBS tavo_regl Qt5::Sql)
tavo_add_test(tst_purgemonitor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_purgemonitor.cpp LIBS tavo_regl Qt5::Sql)
tavo_add_test(tst_purgediagnosis SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_purgediagnosis.cpp LIBS tavo_regl Qt5::Sql)
