# The real program (tavo_relative) at its descriptor limit with fifty Modbus TCP masters.
set(modbus_test_masters ${PROJECT_SOURCE_DIR}/tests/net/modbus)
tavo_add_test(tst_descriptorlimitprogram
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_descriptorlimitprogram.cpp
            ${modbus_test_masters}/MbapTestClient.cpp ${modbus_test_masters}/MbapTestClient.h
            ${modbus_test_masters}/BacklogMasters.cpp ${modbus_test_masters}/BacklogMasters.h
    LIBS Qt5::Network)
add_dependencies(tst_descriptorlimitprogram tavo_relative)
target_compile_definitions(tst_descriptorlimitprogram PRIVATE TAVO_RELATIVE_EXE="$<TARGET_FILE:tavo_relative>")
set_tests_properties(tst_descriptorlimitprogram PROPERTIES TIMEOUT 180)
tavo_serve_modbus_tcp(tst_descriptorlimitprogram)
