# Menu elements and levels, the element lists of the pages and the menu storage on the unit's tree.
tavo_add_test(tst_menuelement SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menuelement.cpp LIBS tavo_menu Qt5::Qml)
tavo_add_test(tst_menuelementstorage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menuelementstorage.cpp LIBS tavo_menu)
tavo_add_test(tst_menustorage SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menustorage.cpp LIBS tavo_systemstartup tavo_menu Qt5::Qml)
tavo_add_test(tst_menutree SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menutree.cpp LIBS tavo_menu Qt5::Sql)
# The menu tree's construction on a fresh and on a populated database; run by hand, not by ctest.
# The figures are in docs/BENCHMARKS.md.
add_executable(bench_menutree EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_menutree.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/AllocationCounter.cpp)
target_link_libraries(bench_menutree PRIVATE tavo_menu tavo_testsupport tavo_config Qt5::Test)
set_target_properties(bench_menutree PROPERTIES AUTOMOC ON)
# The models through which the user interface sees the menu.
tavo_add_test(tst_menustoragemodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menustoragemodel.cpp LIBS tavo_menu Qt5::Qml)
tavo_add_test(tst_menulevelmodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menulevelmodel.cpp LIBS tavo_menu)
tavo_add_test(tst_menufilterproxymodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menufilterproxymodel.cpp LIBS tavo_menu Qt5::Qml)
# Opening the largest menu pages through the storage model; run by hand, not by ctest. The figures
# are in docs/BENCHMARKS.md.
add_executable(bench_menumodels EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_menumodels.cpp)
target_link_libraries(bench_menumodels PRIVATE tavo_menu tavo_testsupport tavo_config tavo_translations Qt5::Test Qt5::Qml)
set_target_properties(bench_menumodels PROPERTIES AUTOMOC ON)
tavo_add_test(tst_menuelementmodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_menuelementmodel.cpp
    LIBS tavo_menu tavo_translations Qt5::Qml)
