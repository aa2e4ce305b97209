# Every text the code, the user interface and the generated text tables mark has a finished
# translation with the same markers in each of the six catalogues. Runs after a build, which
# generates the tables.
add_test(NAME tst_catalogues
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/check_catalogues.py $<TARGET_FILE:Qt5::lupdate>
        ${PROJECT_SOURCE_DIR}/i18n/translations ${TAVO_LUPDATE_INCLUDES} ${TAVO_TRANSLATED_SOURCES})
