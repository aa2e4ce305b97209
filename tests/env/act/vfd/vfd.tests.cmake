# The frequency-drive Modbus side: register map and codecs, formulas, and the drive proxy on a
# scripted drive.
foreach(name tst_frequencydriveparam tst_frequencydriveformulas tst_frequencydriveproxy)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
        tavo_add_test(${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp LIBS tavo_env tavo_net Qt5::Sql)
    endif()
endforeach()
