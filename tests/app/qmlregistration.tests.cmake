# The QML names, versions and meta types the user interface relies on.
tavo_add_test(tst_qmlregistration SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_qmlregistration.cpp LIBS tavo_app)
