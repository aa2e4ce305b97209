# The user interface in-process on folders relative to a temporary working folder, with the real
# bundle; the server serves the commissioning port like the program. Each test of the interface
# drives the scene through the shared rig.

# The rig and the QML bundle, compiled once for the tests of the interface and their benchmarks,
# which link it with the relative configuration and the translations.
add_library(tavo_uirig OBJECT ${CMAKE_CURRENT_LIST_DIR}/UiRig.cpp ${CMAKE_CURRENT_LIST_DIR}/UiRig.h
    ${PROJECT_SOURCE_DIR}/qml/qml.qrc)
target_link_libraries(tavo_uirig PUBLIC tavo_app tavo_testsupport Qt5::Test)
set_target_properties(tavo_uirig PROPERTIES AUTOMOC OFF)
tavo_reuse_test_pch(tavo_uirig)

# tavo_add_ui_test(<name> [PARTS <function[:tag]>...]): with parts, the program runs as one CTest test
# per part (<name>.<function>[.<tag>]), each with a deadline of its own; every test function must be
# in a part.
function(tavo_add_ui_test name)
    cmake_parse_arguments(ARG "" "" "PARTS" ${ARGN})
    add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE tavo_uirig tavo_config_relative tavo_translations)
    tavo_reuse_test_pch(${name})
    _tavo_moc_test_sources(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
    set(tests "")
    foreach(part IN LISTS ARG_PARTS)
        string(REPLACE ":" "." suffix ${part})
        add_test(NAME ${name}.${suffix} COMMAND ${name} ${part})
        list(APPEND tests ${name}.${suffix})
    endforeach()
    if(NOT tests)
        add_test(NAME ${name} COMMAND ${name})
        set(tests ${name})
    endif()
    set_tests_properties(${tests} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=;QT_QUICK_BACKEND=software" TIMEOUT 120)
    tavo_serve_modbus_tcp(${tests})
endfunction()

tavo_add_ui_test(tst_mainwindow)
# The pictures of every page in each language, for a person to look through: the menu's pages and
# the service menu's lists in one test per language each, the others one test each.
tavo_add_ui_test(tst_screenshots PARTS menuPages:en_US menuPages:de_DE menuPages:fr_FR menuPages:es_ES
    menuPages:pt_PT menuPages:ja_JP wizardPages wizardAfterLoad:en_US wizardAfterLoad:de_DE wizardAfterLoad:fr_FR
    wizardAfterLoad:es_ES wizardAfterLoad:pt_PT wizardAfterLoad:ja_JP driveWizardPages padPages homeWithoutPages languageSwitch
    servicePages:en_US servicePages:de_DE servicePages:fr_FR servicePages:es_ES servicePages:pt_PT servicePages:ja_JP
    padServicePages:en_US padServicePages:de_DE padServicePages:fr_FR padServicePages:es_ES padServicePages:pt_PT
    padServicePages:ja_JP padOnlyServicePages:en_US padOnlyServicePages:de_DE padOnlyServicePages:fr_FR
    padOnlyServicePages:es_ES padOnlyServicePages:pt_PT padOnlyServicePages:ja_JP driveServicePages:en_US driveServicePages:de_DE driveServicePages:fr_FR
    driveServicePages:es_ES driveServicePages:pt_PT driveServicePages:ja_JP)
target_compile_definitions(tst_screenshots PRIVATE TAVO_SCREENSHOT_DIR="${PROJECT_BINARY_DIR}/ui-screenshots")
tavo_add_ui_test(tst_systempages)
tavo_add_ui_test(tst_editors)
tavo_add_ui_test(tst_wizard)
tavo_add_ui_test(tst_settingspages)
# Many pages, each walked with the keys, and restarts of the scene; the others take half a minute on
# a quiet machine, three times that on a loaded one.
set_tests_properties(tst_settingspages tst_systempages tst_editors tst_wizard PROPERTIES TIMEOUT 300)
tavo_add_ui_test(tst_homescreen)

# The home screen's answer to a key up to the frame that shows it; run by hand.
add_executable(bench_homescreen EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/bench_homescreen.cpp)
target_link_libraries(bench_homescreen PRIVATE tavo_uirig tavo_config_relative tavo_translations)
