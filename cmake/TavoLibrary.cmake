# tavo_add_area_library(<area> [LIBS <targets>...] [EXCLUDE <regex>])
# One static library per area of src/, built from every source below src/<area> except those whose
# path matches EXCLUDE (a folder built as a library of its own).
# Generators add their outputs to the target afterwards with target_sources().
# The library compiles with a precompiled header and in unity batches (TavoBuild.cmake).
function(tavo_add_area_library area)
    cmake_parse_arguments(ARG "" "EXCLUDE" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    set(target tavo_${area})
    if(NOT sources)
        # An area whose first classes are still to come links its dependencies only.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src ${TAVO_GENERATED_DIR})
        target_link_libraries(${target} INTERFACE ${ARG_LIBS})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${TAVO_GENERATED_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    tavo_speed_up_library(${target})
endfunction()
