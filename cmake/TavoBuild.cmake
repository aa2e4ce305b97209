# How the project compiles and links fast enough for a clean build on a small CI machine: the compiler
# cache, a faster linker, lighter debug information, precompiled headers and unity batches.
# A machine without ccache, mold or lld builds the same programs, only slower.
# scripts/build-time measures a clean build; docs/BENCHMARKS.md has its figures.

# ccache with paths relative to the checkout, so that another clone of the project hits the same cache.
# The sloppiness keeps the hits with precompiled headers: their defines, and the .gch file that is
# always newer than the compilation that includes it.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE_PROGRAM})
endif()

# The linker: the many test programs make linking a large part of a clean build, and mold or lld
# link them several times faster than the default ld.bfd.
set(TAVO_LINKER "auto" CACHE STRING
    "Linker for -fuse-ld= (mold, lld, gold, bfd); auto takes mold, then lld, else the compiler's default")
include(CheckCXXSourceCompiles)
function(_tavo_linker_works linker result)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=${linker})
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles("int main() { return 0; }" TAVO_LINKER_${linker}_WORKS)
    set(${result} ${TAVO_LINKER_${linker}_WORKS} PARENT_SCOPE)
endfunction()

set(_linker "")
if(TAVO_LINKER STREQUAL "auto")
    foreach(candidate mold lld)
        _tavo_linker_works(${candidate} works)
        if(works)
            set(_linker ${candidate})
            break()
        endif()
    endforeach()
elseif(TAVO_LINKER)
    _tavo_linker_works(${TAVO_LINKER} works)
    if(NOT works)
        message(FATAL_ERROR "The linker ${TAVO_LINKER} (TAVO_LINKER) does not work with ${CMAKE_CXX_COMPILER}")
    endif()
    set(_linker ${TAVO_LINKER})
endif()
if(_linker)
    add_link_options(-fuse-ld=${_linker})
    set(TAVO_LINKER_USED ${_linker} CACHE INTERNAL "The linker the build uses")
else()
    set(TAVO_LINKER_USED "default" CACHE INTERNAL "The linker the build uses")
endif()
message(STATUS "Linker: ${TAVO_LINKER_USED}")

# Debug information: line tables (-g1) are enough for backtraces and sanitizer reports, and compile and
# link much faster than full information; a debugger session that needs variables turns this on.
# The optimised build (RelWithDebInfo, the board's) gets the same line tables.
option(TAVO_FULL_DEBUG_INFO
    "Full debug information (-g) in the Debug and RelWithDebInfo builds instead of line tables (-g1)" OFF)
if(NOT TAVO_FULL_DEBUG_INFO)
    foreach(type DEBUG RELWITHDEBINFO)
        string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_${type} "${CMAKE_CXX_FLAGS_${type}}")
    endforeach()
endif()

option(TAVO_PRECOMPILED_HEADERS "Precompile the Qt and standard headers nearly every source includes" ON)
option(TAVO_UNITY_BUILD "Compile the sources of a library in batches (unity build)" ON)
set(TAVO_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch of a unity build")

# Qt's test library puts the build folder into a define that only QFINDTESTDATA reads, which no test
# uses; without it a test compiles the same in every build folder and clone, and hits the cache.
get_target_property(_test_definitions Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER _test_definitions EXCLUDE REGEX "^QT_TESTCASE_BUILDDIR=")
set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_test_definitions}")

# _tavo_unity_batches(<target>): the target's sources below src/ are compiled in batches of
# TAVO_UNITY_BATCH_SIZE, each a file in the build tree that includes them by their path below src/.
# CMake's own unity build would name them by absolute path, which another clone of the project would
# not find in the compiler cache. Sources added later (generated code) stay on their own.
function(_tavo_unity_batches target)
    get_target_property(all_sources ${target} SOURCES)
    set(sources "")
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity)
    set(batch "")
    set(count 0)
    set(index 0)
    foreach(source IN LISTS all_sources)
        string(FIND "${source}" "${PROJECT_SOURCE_DIR}/src/" below_src)
        if(NOT below_src EQUAL 0 OR NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        list(APPEND sources ${source})
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/src ${source})
        string(APPEND batch "#include \"${path}\"\n")
        math(EXPR count "${count} + 1")
        if(count EQUAL TAVO_UNITY_BATCH_SIZE)
            _tavo_write_batch(${target} ${dir}/unity_${index}.cpp "${batch}")
            math(EXPR index "${index} + 1")
            set(batch "")
            set(count 0)
        endif()
    endforeach()
    if(count GREATER 0)
        _tavo_write_batch(${target} ${dir}/unity_${index}.cpp "${batch}")
    endif()
    # Still listed in the target, for editors, but compiled through the batches only.
    set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# A batch file is rewritten only when its list changes, so reconfiguring rebuilds nothing.
function(_tavo_write_batch target file content)
    set(text "// Generated by cmake/TavoBuild.cmake: one batch of ${target}.\n${content}")
    set(old "")
    if(EXISTS ${file})
        file(READ ${file} old)
    endif()
    if(NOT text STREQUAL old)
        file(WRITE ${file} "${text}")
    endif()
    set_source_files_properties(${file} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${file})
endfunction()

# tavo_speed_up_library(<target>): a library compiles its sources in batches with a precompiled
# header. The libraries above tavo_util, the lowest layer, reuse util's: each is compiled with util's
# defines and those of its own Qt modules, which nothing in the header asks for (Qt Core, Boost and
# standard headers only). A library configured before util (the state charts) compiles its own.
function(tavo_speed_up_library target)
    if(TAVO_PRECOMPILED_HEADERS)
        if(TARGET tavo_util AND NOT target STREQUAL tavo_util)
            target_precompile_headers(${target} REUSE_FROM tavo_util)
        else()
            target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/PrecompiledHeaders.h)
        endif()
    endif()
    if(TAVO_UNITY_BUILD)
        _tavo_unity_batches(${target})
    endif()
endfunction()
