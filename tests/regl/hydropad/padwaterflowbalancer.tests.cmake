tavo_add_test(tst_padwaterflowsection SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_padwaterflowsection.cpp
    LIBS tavo_regl)
tavo_add_test(tst_padwaterflowbalancer SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_padwaterflowbalancer.cpp
    LIBS tavo_regl)
