tavo_add_test(tst_padwaterflowdeviation SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_padwaterflowdeviation.cpp
    LIBS tavo_regl tavo_translations)
