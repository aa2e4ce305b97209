# Fixed locations and devices of the unit (one place for all of them).
# The board build (TAVO_BOARD_BUILD=ON) uses the unit's real paths; the developer build, used by
# `make run` and the tests, keeps every path inside the build tree so nothing outside it is touched.
option(TAVO_BOARD_BUILD "Use the unit's real paths instead of folders in the build tree" OFF)

if(TAVO_BOARD_BUILD)
    set(_root "")
    set(TAVO_SHARE_DIR "/usr/share/tavo")
    set(_modbus_tcp_port 502)
    set(_timedatectl "timedatectl")
    set(_system_bus "")
else()
    set(_root "${PROJECT_BINARY_DIR}/run")
    set(TAVO_SHARE_DIR "${PROJECT_BINARY_DIR}/share")
    # A developer's controller runs without root rights, which port 502 needs.
    set(_modbus_tcp_port 1502)
    # The clock is set through a stand-in that only records its calls, never through the host's
    # timedatectl; serial lines are pseudo-terminals that a developer links into run/dev.
    set(_timedatectl "${_root}/bin/timedatectl")
    configure_file(${PROJECT_SOURCE_DIR}/scripts/timedatectl-standin ${_timedatectl} COPYONLY)
    file(MAKE_DIRECTORY ${_root}/dev)
    # The D-Bus services (connman, RAUC, login1) are reached on a private bus with stand-ins, or
    # not at all, never on the host's system bus.
    set(_system_bus "unix:path=${_root}/run/dbus/system_bus_socket")
endif()

set(TAVO_VAR_LIB_DIR "${_root}/var/lib/tavo" CACHE PATH "Working data folder")
set(TAVO_USB_MOUNT_POINT "${_root}/media/tavo_usb_storage" CACHE PATH "Mount point of the USB stick")
set(TAVO_USB_DEVICE "${_root}/dev/tavo_usb_storage" CACHE STRING "Block device of the USB stick")
set(TAVO_DEVICE_DIR "${_root}/dev" CACHE PATH "Folder of the serial lines ttyO1 to ttyO3")
set(TAVO_CAN_PLUGIN "socketcan" CACHE STRING "Qt CAN bus plug-in")
set(TAVO_CAN_INTERFACE "can0" CACHE STRING "CAN interface")
# By name on the unit; a developer build looks for them in its own dev folder, never at the host's chips.
if(TAVO_BOARD_BUILD)
    set(_gpio_chip_prefix "")
else()
    set(_gpio_chip_prefix "${_root}/dev/")
endif()
set(TAVO_GPIO_CHIP0 "${_gpio_chip_prefix}gpiochip0" CACHE STRING "First GPIO chip")
set(TAVO_GPIO_CHIP1 "${_gpio_chip_prefix}gpiochip1" CACHE STRING "Second GPIO chip")
set(TAVO_BOARD_EEPROM "${_root}/sys/bus/i2c/devices/1-0050/eeprom" CACHE FILEPATH "Board EEPROM")
set(TAVO_MODULE_EEPROM "${_root}/sys/bus/i2c/devices/0-0052/eeprom" CACHE FILEPATH "System-on-module EEPROM")
set(TAVO_TIMEDATECTL_PROGRAM "${_timedatectl}" CACHE STRING "Program that sets the wall clock")
set(TAVO_SYSTEM_BUS_ADDRESS "${_system_bus}" CACHE STRING "D-Bus address of the system services; empty: the system bus")

set(TAVO_MODBUS_TCP_MAX_CONNECTIONS 8 CACHE STRING "Modbus TCP connections served at once")
set(TAVO_MODBUS_TCP_PORT ${_modbus_tcp_port} CACHE STRING "Modbus TCP port before commissioning")
# A developer build's port may come from the environment (TAVO_MODBUS_TCP_PORT), the unit's never.
if(TAVO_BOARD_BUILD)
    set(TAVO_MODBUS_TCP_PORT_FROM_ENVIRONMENT OFF)
else()
    set(TAVO_MODBUS_TCP_PORT_FROM_ENVIRONMENT ON)
endif()

# The unit's secrets, each in a file of the working data folder readable by its owner only; nothing
# is compiled in. Set before the configuration libraries below, which write them into Config::.
# The EC fans' service password: one line.
set(TAVO_FAN_SERVICE_PASSWORD_FILE "fan-service-password" CACHE STRING
    "File of the EC fans' service password, in the working data folder")
# The password recovery code: four digits.
set(TAVO_PASSWORD_RECOVERY_CODE_FILE "password-recovery-code" CACHE STRING
    "File of the password recovery code, in the working data folder")

set(TAVO_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")

# tavo_add_config_library(<target> <prefix>): the definitions of Config:: with every path of the unit
# below <prefix> (the share folder at <prefix>/usr/share/tavo when <prefix> is not empty).
# Only final programs link one of these (object libraries, so link order does not matter),
# so a second program can run on other folders.
function(tavo_add_config_library target prefix)
    if(NOT "${prefix}" STREQUAL "")
        set(TAVO_VAR_LIB_DIR "${prefix}var/lib/tavo")
        set(TAVO_SHARE_DIR "${prefix}usr/share/tavo")
        set(TAVO_USB_MOUNT_POINT "${prefix}media/tavo_usb_storage")
        set(TAVO_USB_DEVICE "${prefix}dev/tavo_usb_storage")
        set(TAVO_BOARD_EEPROM "${prefix}sys/bus/i2c/devices/1-0050/eeprom")
        set(TAVO_MODULE_EEPROM "${prefix}sys/bus/i2c/devices/0-0052/eeprom")
        set(TAVO_DEVICE_DIR "${prefix}dev")
        set(TAVO_GPIO_CHIP0 "${prefix}dev/gpiochip0")
        set(TAVO_GPIO_CHIP1 "${prefix}dev/gpiochip1")
        set(TAVO_TIMEDATECTL_PROGRAM "${prefix}bin/timedatectl")
        set(TAVO_SYSTEM_BUS_ADDRESS "unix:path=${prefix}run/dbus/system_bus_socket")
    endif()
    set(TAVO_RTU_DEVICE_EC "${TAVO_DEVICE_DIR}/ttyO1")
    set(TAVO_IOC_DEVICE "${TAVO_DEVICE_DIR}/ttyO2")
    set(TAVO_RTU_DEVICE_RAIL "${TAVO_DEVICE_DIR}/ttyO3")
    set(source ${TAVO_GENERATED_DIR}/config/${target}.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/src/config/Config.cpp.in ${source} @ONLY)
    add_library(${target} OBJECT ${source})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt5::Core)
endfunction()

# The unit's configured paths, and the same layout relative to the working folder (start-up tests).
tavo_add_config_library(tavo_config "")
tavo_add_config_library(tavo_config_relative "./")
