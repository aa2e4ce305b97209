# The fan catalogue on a small catalogue database of its own.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/tst_fandao.cpp)
    tavo_add_test(tst_fandao SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_fandao.cpp LIBS tavo_data)
endif()
