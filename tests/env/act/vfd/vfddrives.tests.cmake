# The frequency drives in the data tree: diagnosis, drive, manager and fan-drive state, on a
# simulated drive behind a test gateway or behind the I/O modules on the in-memory CAN bus.
foreach(name tst_frequencydrivediagnosis tst_frequencydrive tst_frequencydrivemanager)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
        tavo_add_test(${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp ${CMAKE_CURRENT_LIST_DIR}/DriveRig.cpp
            LIBS tavo_env tavo_menu Qt5::Sql)
    endif()
endforeach()
