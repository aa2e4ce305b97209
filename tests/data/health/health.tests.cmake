# The health tables, the fans' energy consumption, the motor regulation's uptime and the fan
# statistics, on copies of the default permanent log and the unit's schema.
tavo_add_test_rig(tavo_healthrig
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/HealthRig.cpp ${CMAKE_CURRENT_LIST_DIR}/HealthRig.h LIBS tavo_data)
tavo_add_test(tst_healthdao SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_healthdao.cpp LIBS tavo_data)
foreach(_health_test tst_ecfanenergyconsumption tst_uptime tst_bandbins
    tst_ecfanpvdistribution tst_fancvdistribution tst_ecfanremaininglifetime
    tst_predictivemaintenance)
    tavo_add_test(${_health_test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_health_test}.cpp
        LIBS tavo_data tavo_healthrig)
endforeach()
# A fan on the fan bench seeds its record from the distribution it keeps itself.
tavo_add_test(tst_fanhealthbench SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fanhealthbench.cpp
    LIBS tavo_env)
# The fan statistics' stores and reloads with 24 fans on disk; run by hand, not a test.
add_executable(bench_fanhealth EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_fanhealth.cpp)
target_link_libraries(bench_fanhealth PRIVATE tavo_healthrig tavo_data tavo_testsupport Qt5::Test tavo_config)
