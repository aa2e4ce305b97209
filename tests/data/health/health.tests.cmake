# The health tables, the fans' energy consumption and the motor regulation's uptime, on copies of
# the default permanent log and the unit's schema.
foreach(_health_test tst_healthdao)
    tavo_add_test(${_health_test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${_health_test}.cpp
        LIBS tavo_data)
endforeach()
