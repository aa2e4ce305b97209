# The menu decorators and the value lists on the unit's tree, with the real locale manager and the
# bundled catalogues.
foreach(_decorators_test tst_numberdecorators tst_textdecorators tst_valuelists)
    tavo_add_test(${_decorators_test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/decorators/${_decorators_test}.cpp
        LIBS tavo_menu tavo_translations)
endforeach()
# Opening a source selection's node list and reading a page of menu rows; run by hand, not by ctest.
# The figures are in docs/BENCHMARKS.md.
add_executable(bench_nodelist EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_nodelist.cpp)
target_link_libraries(bench_nodelist PRIVATE tavo_testsupport Qt5::Test tavo_menu tavo_translations tavo_config)
