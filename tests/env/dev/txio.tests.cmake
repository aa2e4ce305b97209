# The I/O communication modules and the extension module's universal I/O on the in-memory CAN bus,
# with the scripted SDO servers of the CANopen tests.
set(txio_canopen_support ${PROJECT_SOURCE_DIR}/tests/net/canbus/canopen)
foreach(name tst_txio tst_uio)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
        tavo_add_test(${name}
            SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp
                    ${CMAKE_CURRENT_LIST_DIR}/TxioBus.cpp ${CMAKE_CURRENT_LIST_DIR}/TxioBus.h
                    ${txio_canopen_support}/ScriptedSdoNode.cpp ${txio_canopen_support}/ScriptedSdoNode.h
            LIBS tavo_env tavo_net Qt5::Sql)
        target_compile_definitions(${name} PRIVATE TAVO_SOURCE_SHARE_DIR="${PROJECT_SOURCE_DIR}/share")
        target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${txio_canopen_support})
    endif()
endforeach()

# The universal I/O pins' analog input and output on the unit's schema.
if(EXISTS ${PROJECT_SOURCE_DIR}/tests/env/io/tst_uioanalogio.cpp)
    tavo_add_test(tst_uioanalogio
        SOURCES ${PROJECT_SOURCE_DIR}/tests/env/io/tst_uioanalogio.cpp LIBS tavo_env)
endif()
