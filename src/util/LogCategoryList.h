/*
 * Holds the logging categories as two lists that are written once and can be expanded into
 * whatever code is needed for each entry. A user passes the name of a macro taking two arguments,
 * and the list calls it with the accessor and the text of each category in turn. No separator
 * stands between the calls, so that macro must bring its own semicolon or comma. Each line of a
 * list but its last ends in a backslash; a // comment within a list would swallow the entries
 * after it, because lines are joined before comments are removed.
 */
#pragma once

// Every logging category of the controller: accessor name and category text. Every category starts
// at info level, so debug traces appear only when logging rules enable them.

// Categories shared across components.
#define TAVO_SHARED_LOG_CATEGORIES(X)                                                                                  \
    X(logCategoryData, "tavo.data")                                                                                    \
    X(logCategoryDataAutomaticPurge, "tavo.data.automaticPurge")                                                       \
    X(logCategoryDataEvent, "tavo.data.event")                                                                         \
    X(logCategoryDataHealth, "tavo.data.health")                                                                       \
    X(logCategoryDataHydropad, "tavo.data.hydropad")                                                                   \
    X(logCategoryDataSystem, "tavo.data.system")                                                                       \
    X(logCategoryDataSystemStartup, "tavo.data.systemStartup")                                                         \
    X(logCategoryDataTree, "tavo.data.tree")                                                                           \
    X(logCategoryDataSystemDeviceData, "tavo.data.system.DeviceData")                                                  \
    X(logCategoryDbusConnman, "tavo.dbus.connman")                                                                     \
    X(logCategoryDbusConnmanManager, "tavo.dbus.connman.Manager")                                                      \
    X(logCategoryDbusConnmanService, "tavo.dbus.connman.Service")                                                      \
    X(logCategoryDbusRauc, "tavo.dbus.rauc")                                                                           \
    X(logCategoryDbusSystemd, "tavo.dbus.Systemd")                                                                     \
    X(logCategoryEnvActFanEcFan, "tavo.env.act.fan.EcFan")                                                             \
    X(logCategoryEnvActFanFanManager, "tavo.env.act.fan.FanManager")                                                   \
    X(logCategoryEnvActFanStdEcFan, "tavo.env.act.fan.StdEcFan")                                                       \
    X(logCategoryEnvActVfdFrequencyDriveProxy, "tavo.env.act.vfd.FrequencyDriveProxy")                                 \
    X(logCategoryEnvActVfdFrequencyDriveParam, "tavo.env.act.vfd.FrequencyDriveParam")                                 \
    X(logCategoryEnvDevClock, "tavo.env.dev.Clock")                                                                    \
    X(logCategoryEnvDevDawSpray, "tavo.env.dev.DawSpray")                                                              \
    X(logCategoryEnvDevTxio, "tavo.env.dev.Txio")                                                                      \
    X(logCategoryEnvDevIoController, "tavo.env.dev.IoController")                                                      \
    X(logCategoryEnvDevIocAnlgDigIo, "tavo.env.dev.IocAnlgDigIo")                                                      \
    X(logCategoryEnvDevIoControllerScheduler, "tavo.env.dev.IoController.Scheduler")                                   \
    X(logCategoryEnvDevOperatorPanel, "tavo.env.dev.OperatorPanel")                                                    \
    X(logCategoryEnvDevExtDeviceMonitor, "tavo.env.dev.ExtDeviceMonitor")                                              \
    X(logCategoryEnvDevZpeUio, "tavo.env.dev.ZpeUio")                                                                  \
    X(logCategoryEnvIoAnalogInput, "tavo.env.io.AnalogInput")                                                          \
    X(logCategoryEnvIoAnalogOutput, "tavo.env.io.AnalogOutput")                                                        \
    X(logCategoryEnvIoDigitalInput, "tavo.env.io.DigitalInput")                                                        \
    X(logCategoryEnvIoDigitalOutput, "tavo.env.io.DigitalOutput")                                                      \
    X(logCategoryEnvIoUioAnalogInput, "tavo.env.io.UioAnalogInput")                                                    \
    X(logCategoryEnvIoUioAnalogOutput, "tavo.env.io.UioAnalogOutput")                                                  \
    X(logCategoryEnvSen, "tavo.env.sen")                                                                               \
    X(logCategoryHeatxBasinWaterMeter, "tavo.heatx.BasinWaterMeter")                                                   \
    X(logCategoryHeatxCoil, "tavo.heatx.Coil")                                                                         \
    X(logCategoryHeatxMonitors, "tavo.heatx.Monitors")                                                                 \
    X(logCategoryHeatxRefrigTemp, "tavo.heatx.RefrigTemp")                                                             \
    X(logCategoryHeatxRefrigTempConverter, "tavo.heatx.RefrigTempConverter")                                           \
    X(logCategoryMenu, "tavo.menu")                                                                                    \
    X(logCategoryMenuLocale, "tavo.menu.locale")                                                                       \
    X(logCategoryMenuModels, "tavo.menu.models")                                                                       \
    X(logCategoryMenuModelsFanDriveStartup, "tavo.menu.models.FanDriveStartup")                                        \
    X(logCategoryMenuModelsMenuElementStorage, "tavo.menu.models.MenuElementStorage")                                  \
    X(logCategoryMenuModelsMenuFilterProxyModel, "tavo.menu.models.MenuFilterProxyModel")                              \
    X(logCategoryMenuModelsMenuLevelModel, "tavo.menu.models.MenuLevelModel")                                          \
    X(logCategoryMenuModelsMenuStorage, "tavo.menu.models.MenuStorage")                                                \
    X(logCategoryMenuModelsMenuStorageModel, "tavo.menu.models.MenuStorageModel")                                      \
    X(logCategoryMenuModelsSystemMessages, "tavo.menu.models.SystemMessages")                                          \
    X(logCategoryMenuPasswordProtection, "tavo.menu.PasswordProtection")                                               \
    X(logCategoryMenuTexts, "tavo.menu.Texts")                                                                         \
    X(logCategoryNetCanbus, "tavo.net.canbus")                                                                         \
    X(logCategoryNetModbus, "tavo.net.modbus")                                                                         \
    X(logCategoryNetModbusCanOpenGateway, "tavo.net.modbus.CanOpenGateway")                                            \
    X(logCategoryNetModbusExtModbusServer, "tavo.net.modbus.ExtModbusServer")                                          \
    X(logCategoryNetModbusModbusGateway, "tavo.net.modbus.ModbusGateway")                                              \
    X(logCategoryNetModbusModbusGatewayPort, "tavo.net.modbus.ModbusGatewayPort")                                      \
    X(logCategoryNetModbusModbusRtuSerialSlave, "tavo.net.modbus.ModbusRtuSerialSlave")                                \
    X(logCategoryNetModbusModbusTcpServer, "tavo.net.modbus.ModbusTcpServer")                                          \
    X(logCategoryReglBreakFree, "tavo.regl.BreakFree")                                                                 \
    X(logCategoryReglBypassFan, "tavo.regl.BypassFan")                                                                 \
    X(logCategoryReglClockMonitor, "tavo.regl.ClockMonitor")                                                           \
    X(logCategoryReglFan, "tavo.regl.Fan")                                                                             \
    X(logCategoryReglFanGroup, "tavo.regl.FanGroup")                                                                   \
    X(logCategoryReglFreeCooling, "tavo.regl.FreeCooling")                                                             \
    X(logCategoryReglHrc, "tavo.regl.Hrc")                                                                             \
    X(logCategoryReglInverseRun, "tavo.regl.InverseRun")                                                               \
    X(logCategoryReglLcmm, "tavo.regl.Lcmm")                                                                           \
    X(logCategoryReglMaintenanceRun, "tavo.regl.MaintenanceRun")                                                       \
    X(logCategoryReglNoiseBalancer, "tavo.regl.NoiseBalancer")                                                         \
    X(logCategoryReglPurge, "tavo.regl.Purge")                                                                         \
    X(logCategoryReglSlcmm, "tavo.regl.Slcmm")                                                                         \
    X(logCategoryReglSubcooler, "tavo.regl.Subcooler")                                                                 \
    X(logCategoryReglSwitchNode, "tavo.regl.SwitchNode")                                                               \
    X(logCategoryServer, "tavo.server")                                                                                \
    X(logCategoryStart, "tavo.start")                                                                                  \
    X(logCategorySystemd, "tavo.systemd")                                                                              \
    X(logCategoryUtilParamTimer, "tavo.util.ParamTimer")                                                               \
    X(logCategoryUtilPidController, "tavo.util.PidController")

// Categories that belong to a single component each.
#define TAVO_COMPONENT_LOG_CATEGORIES(X)                                                                               \
    X(logCategoryUtilDirLimit, "tavo.util.DirLimit")                                                                   \
    X(logCategoryUtilLogWriter, "tavo.util.LogWriter")                                                                 \
    X(logCategoryUtilQmlPath, "tavo.util.QmlPath")                                                                     \
    X(logCategoryUtilSkeletonSaveFile, "tavo.util.SkeletonSaveFile")                                                   \
    X(logCategoryReglNightSetbackCore, "tavo.regl.NightSetbackCore")                                                   \
    X(logCategoryReglManualMode, "tavo.regl.ManualMode")                                                               \
    X(logCategoryReglCirculationPumpMonitorCore, "tavo.regl.CirculationPumpMonitorCore")                               \
    X(logCategoryReglHydropadPadWaterFlowSpBaseCore, "tavo.regl.hydropad.PadWaterFlowSpBaseCore")                      \
    X(logCategoryReglHydropadPadWaterFlowSpModeCore, "tavo.regl.hydropad.PadWaterFlowSpModeCore")                      \
    X(logCategoryReglHydropadPadFanCvCore, "tavo.regl.hydropad.PadFanCvCore")                                          \
    X(logCategoryReglHydropadPadWaterFlowDeviationCore, "tavo.regl.hydropad.PadWaterFlowDeviationCore")                \
    X(logCategoryEnvActPumpDigitalSignalPumpHead, "tavo.env.act.pump.DigitalSignalPumpHead")                           \
    X(logCategoryEnvActPumpDigitalSignalTwinPump, "tavo.env.act.pump.DigitalSignalTwinPump")                           \
    X(logCategoryEnvActPumpMagna3TwinPump, "tavo.env.act.pump.Magna3TwinPump")                                         \
    X(logCategoryHeatxPadBasicWaterMeter, "tavo.heatx.PadBasicWaterMeter")                                             \
    X(logCategoryNetGeniproGeniProModbusClient, "tavo.net.genipro.GeniProModbusClient")

// Both lists in one, the shared categories first. An accessor belongs in one list only: in both,
// it would be expanded twice here and a definition made from it would clash. The texts form the
// hierarchy that Qt's logging rules match, case included. A rule for "tavo.data.*" reaches
// "tavo.data.event" but not "tavo.data" itself, and "tavo.data.system*" takes in
// "tavo.data.systemStartup" along with "tavo.data.system.DeviceData". Renaming a text therefore
// changes which rules apply to it.
#define TAVO_LOG_CATEGORIES(X) TAVO_SHARED_LOG_CATEGORIES(X) TAVO_COMPONENT_LOG_CATEGORIES(X)
