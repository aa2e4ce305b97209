# The user interface in-process on folders relative to a temporary working folder, with the real
# bundle; the server serves the commissioning port like the program.
add_executable(tst_mainwindow ${CMAKE_CURRENT_LIST_DIR}/tst_mainwindow.cpp ${PROJECT_SOURCE_DIR}/qml/qml.qrc)
target_link_libraries(tst_mainwindow PRIVATE tavo_app tavo_testsupport Qt5::Test tavo_config_relative tavo_translations)
add_test(NAME tst_mainwindow COMMAND tst_mainwindow)
set_tests_properties(tst_mainwindow PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=;QT_QUICK_BACKEND=software" TIMEOUT 120
    RESOURCE_LOCK tavo_port_1502)
