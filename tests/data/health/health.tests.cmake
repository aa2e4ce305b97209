# The health tables, the fans' energy consumption, the motor regulation's uptime and the fan
# statistics, on copies of the default permanent log and the unit's schema.
tavo_add_test(tst_healthdao SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_healthdao.cpp LIBS tavo_data)
foreach(_health_test tst_ecfanenergyconsumption tst_uptime tst_bandbins
    tst_ecfanpvdistribution tst_fancvdistribution tst_ecfanremaininglifetime
    tst_predictivemaintenance)
    tavo_add_test(${_health_test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_health_test}.cpp
        ${CMAKE_CURRENT_LIST_DIR}/HealthRig.cpp ${CMAKE_CURRENT_LIST_DIR}/HealthRig.h
        LIBS tavo_data)
endforeach()
# A fan on the fan bench seeds its record from the distribution it keeps itself.
tavo_add_test(tst_fanhealthbench SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fanhealthbench.cpp
    LIBS tavo_env)
