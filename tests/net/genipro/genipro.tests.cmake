# GENIpro telegrams and the client that carries them in the registers of a pump's interface module.
tavo_add_test(tst_geniproapdu SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_geniproapdu.cpp LIBS tavo_net)
tavo_add_test(tst_genipromodbusclient
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_genipromodbusclient.cpp ${CMAKE_CURRENT_LIST_DIR}/TpModeExchange.h
    LIBS tavo_net)
# End to end through the I/O controller's serial gateway and the fake controller's pseudo-terminal.
tavo_add_test(tst_geniprothroughioc
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_geniprothroughioc.cpp ${CMAKE_CURRENT_LIST_DIR}/TpModeExchange.h
    LIBS tavo_env)

# The reader fuzz runs under AddressSanitizer (CTest label "asan") on its own instrumented copy of
# the reader's sources, so the libraries and every other test stay uninstrumented.
set(genipro_reader_sources)
foreach(class AcknowledgeCodeError GeniProApdu GeniProApduReader GeniProApduReaderError)
    list(APPEND genipro_reader_sources
        ${PROJECT_SOURCE_DIR}/src/net/genipro/${class}.cpp ${PROJECT_SOURCE_DIR}/src/net/genipro/${class}.h)
endforeach()
tavo_add_test(tst_geniproreaderfuzz
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_geniproreaderfuzz.cpp ${genipro_reader_sources}
    LIBS Qt5::Core)
target_include_directories(tst_geniproreaderfuzz PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(tst_geniproreaderfuzz PRIVATE -fsanitize=address -fno-omit-frame-pointer)
target_link_options(tst_geniproreaderfuzz PRIVATE -fsanitize=address)
set_tests_properties(tst_geniproreaderfuzz PROPERTIES LABELS asan)
set_property(TEST tst_geniproreaderfuzz APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1")

# One TpMode request end to end against its floor; run by hand, figures in docs/BENCHMARKS.md.
add_executable(bench_genipro EXCLUDE_FROM_ALL
    ${CMAKE_CURRENT_LIST_DIR}/bench_genipro.cpp ${CMAKE_CURRENT_LIST_DIR}/TpModeExchange.h)
target_link_libraries(bench_genipro PRIVATE tavo_env tavo_testsupport tavo_config)
