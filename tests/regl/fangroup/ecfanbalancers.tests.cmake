# The EC fan balancers of low-capacity motor management and of the fans' noise offsets.
foreach(name lcmmbalancer noisebalancer)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/FanGroupFixture.h
        LIBS tavo_regl)
endforeach()

# LCMM, noise and simple balance of one group of 24 fans with their heap allocations; run by hand.
add_executable(bench_ecfanbalancers EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_ecfanbalancers.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/AllocationCounter.cpp)
target_link_libraries(bench_ecfanbalancers PRIVATE tavo_regl tavo_testsupport tavo_config Qt5::Test)
set_target_properties(bench_ecfanbalancers PROPERTIES AUTOMOC ON)
