# The context menu of a page and its filter.
tavo_add_test(tst_contextmenumodel SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_contextmenumodel.cpp LIBS tavo_menu Qt5::Qml)
