# Every source of src and tests in the style of the root's .clang-format, and the check itself on a
# small tree.
find_program(TAVO_CLANG_FORMAT clang-format REQUIRED)
add_test(NAME format COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check_format.py
    ${TAVO_CLANG_FORMAT} ${PROJECT_SOURCE_DIR} src tests)
add_test(NAME tst_check_format COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tst_check_format.py
    ${PROJECT_SOURCE_DIR} ${TAVO_CLANG_FORMAT})
