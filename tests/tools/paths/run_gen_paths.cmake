# Runs tools/gen_paths.py on a set of small tables (cmake -P).
# -DEXPECT=<regex>: the run must fail, print the regex (file:line and reason) on stderr, and leave
#                   an output file that already existed untouched, with no stray temporary file.
# Without EXPECT:   the run must succeed and write the header.
foreach(var PYTHON GENERATOR NODE_CLASSES PLAIN ONE_INDEX TWO_INDEX WORK_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(header ${WORK_DIR}/Paths.h)
set(old_content "previous output\n")
file(WRITE ${header} "${old_content}")

execute_process(
    COMMAND ${PYTHON} ${GENERATOR} --node-classes ${NODE_CLASSES}
        --plain ${PLAIN} --one-index ${ONE_INDEX} --two-index ${TWO_INDEX}
        --header ${header} --source ${WORK_DIR}/Paths.cpp
    RESULT_VARIABLE result
    ERROR_VARIABLE err
    OUTPUT_VARIABLE out)

file(GLOB written RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
file(READ ${header} content)

if(DEFINED EXPECT)
    if(result EQUAL 0)
        message(FATAL_ERROR "generator accepted broken tables:\n${out}${err}")
    endif()
    if(NOT err MATCHES "${EXPECT}")
        message(FATAL_ERROR "expected an error matching '${EXPECT}', got:\n${err}")
    endif()
    if(NOT content STREQUAL old_content OR NOT written STREQUAL "Paths.h")
        message(FATAL_ERROR "failed run changed the output folder: ${written}")
    endif()
else()
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "generator refused good tables:\n${err}")
    endif()
    if(NOT content MATCHES "const PurePath& systemNetworkEthIp4Nameserver\\(int i, int j\\);")
        message(FATAL_ERROR "header lacks the expected declaration:\n${content}")
    endif()
endif()
