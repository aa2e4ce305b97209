# The I/O controller link against pymodbus as the controller, on a socat pseudo-terminal pair. The
# test skips itself where socat or the system Python's pymodbus with serial support is missing.
tavo_add_test(tst_iocpymodbus
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_iocpymodbus.cpp ${CMAKE_CURRENT_LIST_DIR}/IocChannelReader.h LIBS tavo_env)
target_compile_definitions(tst_iocpymodbus PRIVATE
    TAVO_PYMODBUS_IOC_SCRIPT="${CMAKE_CURRENT_LIST_DIR}/pymodbus_ioc.py")
