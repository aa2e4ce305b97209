# The EC fan balancers of low-capacity motor management and of the fans' noise offsets.
foreach(name lcmmbalancer noisebalancer)
    tavo_add_test(tst_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/FanGroupFixture.h
        LIBS tavo_regl)
endforeach()
