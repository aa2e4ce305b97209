# The compiled state charts: every SCXML document under statecharts/ becomes a class derived from
# QScxmlStateMachine, all in the static library tavo_statecharts. Users link it and include the
# generated header by the chart's name: #include "MotorManagementSc.h".

# tavo_add_statecharts(<target> NAMESPACE <ns> CHARTS <file.scxml>... [DEPENDS <files>...])
# Compiles the charts of one namespace and adds the generated code to <target>.
# DEPENDS lists files that the charts read at compile time (scripts included with <script src>),
# which the stock macro does not track.
function(tavo_add_statecharts target)
    cmake_parse_arguments(ARG "" "NAMESPACE" "CHARTS;DEPENDS" ${ARGN})
    set(cpp_files)
    qt5_add_statecharts(cpp_files ${ARG_CHARTS} OPTIONS --namespace ${ARG_NAMESPACE})
    set(generated)
    foreach(cpp IN LISTS cpp_files)
        string(REGEX REPLACE "\\.cpp$" ".h" header ${cpp})
        list(APPEND generated ${cpp} ${header})
        if(ARG_DEPENDS)
            add_custom_command(OUTPUT ${cpp} APPEND DEPENDS ${ARG_DEPENDS})
        endif()
    endforeach()
    # qscxmlc writes the meta-object code itself; moc over these files again would duplicate it.
    set_source_files_properties(${generated} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOGEN ON)
    # The generated constructors name their parameters after members: its warnings are not ours to fail on.
    set_source_files_properties(${cpp_files} PROPERTIES COMPILE_OPTIONS "-Wno-shadow;-Wno-error")
    target_sources(${target} PRIVATE ${generated})
endfunction()

add_subdirectory(${PROJECT_SOURCE_DIR}/statecharts ${PROJECT_BINARY_DIR}/statecharts)
