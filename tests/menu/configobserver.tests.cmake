# The configuration observer on the unit's tree.
tavo_add_test(tst_configobserver SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_configobserver.cpp LIBS tavo_menu)
# 10,000 path lookups of the observer against reads through held pointers; run by hand, not by
# ctest. The figures are in docs/BENCHMARKS.md.
add_executable(bench_configobserver EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_configobserver.cpp)
target_link_libraries(bench_configobserver PRIVATE tavo_testsupport Qt5::Test tavo_menu tavo_config)
