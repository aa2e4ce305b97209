# The board build's configuration, checked without building it: a configure-only run of the project
# with TAVO_BOARD_BUILD=ON must generate the unit's device names, commands and paths.
add_test(NAME board_config
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${CMAKE_CURRENT_BINARY_DIR}/board_config
        -DGENERATOR=${CMAKE_GENERATOR} -P ${CMAKE_CURRENT_LIST_DIR}/check_board_config.cmake)
set_tests_properties(board_config PROPERTIES TIMEOUT 300)
