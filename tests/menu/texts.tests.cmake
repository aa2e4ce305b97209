# The menu's texts: the tables and lookups, the labels of nodes and data points, the locale manager
# and the node model, with the real catalogues.
foreach(_texts_test tst_texts tst_labels tst_localemanager tst_nodemodel)
    tavo_add_test(${_texts_test} SOURCES ${CMAKE_CURRENT_LIST_DIR}/texts/${_texts_test}.cpp
        LIBS tavo_menu tavo_translations)
endforeach()
