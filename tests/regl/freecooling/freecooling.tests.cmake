# The parts around a coil's free-cooling valve: output stage, PID loop, release, master sources,
# emergency core and the unit's operation message, on the unit's own tree.
tavo_add_test(tst_freecoolingvalve SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_freecoolingvalve.cpp LIBS tavo_regl)
# A coil's free cooling: its chart, operating states and fan lock, inside flow control.
tavo_add_test(tst_freecoolingcore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_freecoolingcore.cpp LIBS tavo_regl)

# Five cores' step and a rebuild that builds five charts, with time and memory; run by hand.
add_executable(bench_freecooling EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_freecooling.cpp)
target_link_libraries(bench_freecooling PRIVATE tavo_regl tavo_testsupport tavo_config Qt5::Test)
set_target_properties(bench_freecooling PROPERTIES AUTOMOC ON)
