# The user interface in-process on folders relative to a temporary working folder, with the real
# bundle; the server serves the commissioning port like the program. Each test of the interface
# drives the scene through the shared rig.
function(tavo_add_ui_test name)
    add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/UiRig.cpp
        ${CMAKE_CURRENT_LIST_DIR}/UiRig.h ${PROJECT_SOURCE_DIR}/qml/qml.qrc)
    target_link_libraries(${name} PRIVATE tavo_app tavo_testsupport Qt5::Test tavo_config_relative tavo_translations)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=;QT_QUICK_BACKEND=software" TIMEOUT 120
        RESOURCE_LOCK tavo_port_1502)
endfunction()

tavo_add_ui_test(tst_mainwindow)
# The pictures of every page in each language, for a person to look through.
tavo_add_ui_test(tst_screenshots)
target_compile_definitions(tst_screenshots PRIVATE TAVO_SCREENSHOT_DIR="${PROJECT_BINARY_DIR}/ui-screenshots")
tavo_add_ui_test(tst_systempages)
tavo_add_ui_test(tst_editors)
tavo_add_ui_test(tst_wizard)
tavo_add_ui_test(tst_settingspages)
tavo_add_ui_test(tst_homescreen)

# The home screen's answer to a key up to the frame that shows it; run by hand.
add_executable(bench_homescreen EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_homescreen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UiRig.cpp ${CMAKE_CURRENT_LIST_DIR}/UiRig.h ${PROJECT_SOURCE_DIR}/qml/qml.qrc)
target_link_libraries(bench_homescreen PRIVATE tavo_app tavo_testsupport Qt5::Test tavo_config_relative tavo_translations)
