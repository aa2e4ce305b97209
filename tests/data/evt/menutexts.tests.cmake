tavo_add_test(tst_textsunittypeid SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_textsunittypeid.cpp
    LIBS tavo_data tavo_translations)
