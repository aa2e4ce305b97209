# The EC fan driver: codecs and catalogue as tables, and the standard fan on the fan bench.
foreach(name tst_stdecfan tst_stdecfanregister tst_fanservicepassword)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
        tavo_add_test(${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp LIBS tavo_env Qt5::Sql)
    endif()
endforeach()
