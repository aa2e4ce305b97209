tavo_add_test_rig(tavo_heatxtree
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/HeatxTree.cpp ${CMAKE_CURRENT_LIST_DIR}/HeatxTree.h LIBS tavo_heatx)
tavo_add_test(tst_heatexchanger
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_heatexchanger.cpp ${PROJECT_SOURCE_DIR}/tests/support/AllocationCounter.cpp
    LIBS tavo_heatx tavo_heatxtree)
tavo_add_test(tst_linkedmeasurements
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_linkedmeasurements.cpp LIBS tavo_heatx tavo_heatxtree)
tavo_add_test(tst_refrigtemp
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_refrigtemp.cpp LIBS tavo_heatx tavo_heatxtree)
tavo_add_test(tst_spreads
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_spreads.cpp LIBS tavo_heatx tavo_heatxtree)
tavo_add_test(tst_wetbulbtemp
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_wetbulbtemp.cpp LIBS tavo_heatx tavo_heatxtree)
tavo_add_test(tst_fanpositioner SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fanpositioner.cpp LIBS tavo_heatx)

# Built on request only: cmake --build <dir> --target bench_heatexchanger
add_executable(bench_heatexchanger EXCLUDE_FROM_ALL
    ${CMAKE_CURRENT_LIST_DIR}/bench_heatexchanger.cpp)
target_link_libraries(bench_heatexchanger PRIVATE tavo_heatxtree tavo_testsupport Qt5::Test tavo_heatx tavo_config)
