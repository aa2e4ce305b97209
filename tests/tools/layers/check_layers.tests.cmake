# The layer check on a small tree that keeps its table and on copies with one include planted against it.
add_test(NAME tst_check_layers
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/tst_check_layers.py ${PROJECT_SOURCE_DIR})
# The includes of src/ against the layer table of src/CMakeLists.txt.
get_property(layers GLOBAL PROPERTY TAVO_LAYERS)
add_test(NAME layers COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check_layers.py ${PROJECT_SOURCE_DIR}/src ${layers})
