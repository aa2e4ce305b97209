# The periodic runs of the fans: inverse run, maintenance run and the request rules they share.
foreach(name inverserun maintenancerun runrequests)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/CountingRunFixture.h
        LIBS tavo_regl)
endforeach()
