tavo_add_test(tst_extdevicemonitor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_extdevicemonitor.cpp LIBS tavo_env)
target_compile_definitions(tst_extdevicemonitor PRIVATE
    TAVO_DEFAULT_EVENT_LOG="${PROJECT_BINARY_DIR}/share/default/event-log.sqlite3")
