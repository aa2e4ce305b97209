# The menu decorators and the value lists on the unit's tree, with the real locale manager and the
# bundled catalogues.
foreach(_decorators_test tst_numberdecorators tst_textdecorators tst_valuelists)
    tavo_add_test(${_decorators_test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/decorators/${_decorators_test}.cpp
        LIBS tavo_menu tavo_translations)
endforeach()
