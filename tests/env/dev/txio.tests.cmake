# The I/O communication modules and the extension module's universal I/O on the in-memory CAN bus
# (TestSupport::TxioBus).
foreach(name tst_txio tst_uio)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
        tavo_add_test(${name}
            SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp
            LIBS tavo_env tavo_net Qt5::Sql)
    endif()
endforeach()
