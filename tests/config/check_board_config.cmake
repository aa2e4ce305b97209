# cmake -DSOURCE_DIR=<checkout> -DBINARY_DIR=<scratch folder> -DGENERATOR=<generator> -P check_board_config.cmake
# Configures the project as a board build in a scratch folder (nothing is built) and checks the
# definitions of Config generated there; the folder is removed afterwards.
file(REMOVE_RECURSE ${BINARY_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR} -DTAVO_BOARD_BUILD=ON -DBUILD_TESTING=OFF
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The board build does not configure:\n${errors}")
endif()

file(READ ${BINARY_DIR}/generated/config/tavo_config.cpp config)
foreach(expected
        [["/dev/ttyO1"]] [["/dev/ttyO2"]] [["/dev/ttyO3"]] [["timedatectl"]]
        [["/var/lib/tavo"]] [["/usr/share/tavo"]] [[return 502;]] [[#define TAVO_MODBUS_TCP_PORT_FROM_ENVIRONMENT 0]]
        [[systemBusAddress() { return QStringLiteral(""); }]]
        # The secrets' files, named on the first configure too.
        [["/fan-service-password"]] [["/password-recovery-code"]])
    string(FIND "${config}" "${expected}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "The board build's configuration lacks ${expected}")
    endif()
endforeach()
# The board build is optimised and compiles with the developer build's speed-ups: line tables,
# precompiled headers, unity batches.
file(STRINGS ${BINARY_DIR}/CMakeCache.txt build_type REGEX "^CMAKE_BUILD_TYPE:")
if(NOT build_type STREQUAL "CMAKE_BUILD_TYPE:STRING=RelWithDebInfo")
    message(SEND_ERROR "The board build is not optimised: ${build_type}")
endif()
file(READ ${BINARY_DIR}/compile_commands.json commands)
foreach(expected [[-O2 -g1 -DNDEBUG]] [[cmake_pch.hxx]] [[tavo_net_unity/unity_0.cpp]])
    string(FIND "${commands}" "${expected}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "The board build does not compile with ${expected}")
    endif()
endforeach()
# The board build sets the clock with the unit's own timedatectl: no stand-in is laid out.
if(EXISTS ${BINARY_DIR}/run)
    message(SEND_ERROR "The board build lays out a developer run folder")
endif()
file(REMOVE_RECURSE ${BINARY_DIR})
