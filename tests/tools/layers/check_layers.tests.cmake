# The layer check on a small tree that keeps its table and on copies with one include planted against it.
add_test(NAME tst_check_layers
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tst_check_layers.py ${PROJECT_SOURCE_DIR})
