# The wetted-pad control and its input and output cores on the unit's tree.
foreach(name hydropadcore padinputs)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/HydroPadRig.h
        LIBS tavo_regl Qt5::Sql)
endforeach()

# Building the pad control and one step with split wetting; run by hand.
add_executable(bench_hydropadcore EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_hydropadcore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HydroPadRig.h)
target_link_libraries(bench_hydropadcore PRIVATE tavo_regl tavo_testsupport tavo_config Qt5::Test Qt5::Sql)
set_target_properties(bench_hydropadcore PROPERTIES AUTOMOC ON)
