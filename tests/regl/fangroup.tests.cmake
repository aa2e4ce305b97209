# Fan groups: the group core, its states, the fan views, the analog drive value and the balancers.
foreach(name fangroupcore fangroupstates fanview)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/FanGroupFixture.h
        LIBS tavo_regl)
endforeach()
