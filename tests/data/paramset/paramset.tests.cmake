# Parameter sets and the data store on temporary unit folders, with the generated default databases.
foreach(_paramset_test tst_paramsetdao tst_datastore)
    tavo_add_test(${_paramset_test}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_paramset_test}.cpp ${CMAKE_CURRENT_LIST_DIR}/ParamSetFile.h
        LIBS tavo_data tavo_translations)
    target_compile_definitions(${_paramset_test} PRIVATE TAVO_DEFAULT_DIR="${PROJECT_BINARY_DIR}/share/default")
endforeach()
# Save and load of a plant-sized set; run by hand, not by ctest.
add_executable(bench_paramsets EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_paramsets.cpp)
target_link_libraries(bench_paramsets PRIVATE tavo_testsupport Qt5::Test tavo_data tavo_translations tavo_config)
target_compile_definitions(bench_paramsets PRIVATE TAVO_DEFAULT_DIR="${PROJECT_BINARY_DIR}/share/default")
