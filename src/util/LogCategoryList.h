#pragma once

// Every logging category of the controller: accessor name, category text, default level.
// Categories start at info level, so debug traces appear only when logging rules enable them;
// the three Modbus slave servers start at debug level.

// Categories shared across components.
#define TAVO_SHARED_LOG_CATEGORIES(X)                                                                                  \
    X(logCategoryData, "tavo.data", QtInfoMsg)                                                                         \
    X(logCategoryDataAutomaticPurge, "tavo.data.automaticPurge", QtInfoMsg)                                            \
    X(logCategoryDataEvent, "tavo.data.event", QtInfoMsg)                                                              \
    X(logCategoryDataHealth, "tavo.data.health", QtInfoMsg)                                                            \
    X(logCategoryDataHydropad, "tavo.data.hydropad", QtInfoMsg)                                                        \
    X(logCategoryDataSystem, "tavo.data.system", QtInfoMsg)                                                            \
    X(logCategoryDataSystemStartup, "tavo.data.systemStartup", QtInfoMsg)                                              \
    X(logCategoryDataTree, "tavo.data.tree", QtInfoMsg)                                                                \
    X(logCategoryDataSystemDeviceData, "tavo.data.system.DeviceData", QtInfoMsg)                                       \
    X(logCategoryDbusConnman, "tavo.dbus.connman", QtInfoMsg)                                                          \
    X(logCategoryDbusConnmanManager, "tavo.dbus.connman.Manager", QtInfoMsg)                                           \
    X(logCategoryDbusConnmanService, "tavo.dbus.connman.Service", QtInfoMsg)                                           \
    X(logCategoryDbusRauc, "tavo.dbus.rauc", QtInfoMsg)                                                                \
    X(logCategoryDbusSystemd, "tavo.dbus.Systemd", QtInfoMsg)                                                          \
    X(logCategoryEnvActFanEcFan, "tavo.env.act.fan.EcFan", QtInfoMsg)                                                  \
    X(logCategoryEnvActFanFanManager, "tavo.env.act.fan.FanManager", QtInfoMsg)                                        \
    X(logCategoryEnvActFanStdEcFan, "tavo.env.act.fan.StdEcFan", QtInfoMsg)                                            \
    X(logCategoryEnvActVfdFrequencyDriveProxy, "tavo.env.act.vfd.FrequencyDriveProxy", QtInfoMsg)                      \
    X(logCategoryEnvActVfdFrequencyDriveParam, "tavo.env.act.vfd.FrequencyDriveParam", QtInfoMsg)                      \
    X(logCategoryEnvDevClock, "tavo.env.dev.Clock", QtInfoMsg)                                                         \
    X(logCategoryEnvDevDawSpray, "tavo.env.dev.DawSpray", QtInfoMsg)                                                   \
    X(logCategoryEnvDevTxio, "tavo.env.dev.Txio", QtInfoMsg)                                                           \
    X(logCategoryEnvDevIoController, "tavo.env.dev.IoController", QtInfoMsg)                                           \
    X(logCategoryEnvDevIocAnlgDigIo, "tavo.env.dev.IocAnlgDigIo", QtInfoMsg)                                           \
    X(logCategoryEnvDevIoControllerScheduler, "tavo.env.dev.IoController.Scheduler", QtInfoMsg)                        \
    X(logCategoryEnvDevOperatorPanel, "tavo.env.dev.OperatorPanel", QtInfoMsg)                                         \
    X(logCategoryEnvDevExtDeviceMonitor, "tavo.env.dev.ExtDeviceMonitor", QtInfoMsg)                                   \
    X(logCategoryEnvDevZpeUio, "tavo.env.dev.ZpeUio", QtInfoMsg)                                                       \
    X(logCategoryEnvIoAnalogInput, "tavo.env.io.AnalogInput", QtInfoMsg)                                               \
    X(logCategoryEnvIoAnalogOutput, "tavo.env.io.AnalogOutput", QtInfoMsg)                                             \
    X(logCategoryEnvIoDigitalInput, "tavo.env.io.DigitalInput", QtInfoMsg)                                             \
    X(logCategoryEnvIoDigitalOutput, "tavo.env.io.DigitalOutput", QtInfoMsg)                                           \
    X(logCategoryEnvIoUioAnalogInput, "tavo.env.io.UioAnalogInput", QtInfoMsg)                                         \
    X(logCategoryEnvIoUioAnalogOutput, "tavo.env.io.UioAnalogOutput", QtInfoMsg)                                       \
    X(logCategoryEnvSen, "tavo.env.sen", QtInfoMsg)                                                                    \
    X(logCategoryHeatxBasinWaterMeter, "tavo.heatx.BasinWaterMeter", QtInfoMsg)                                        \
    X(logCategoryHeatxCoil, "tavo.heatx.Coil", QtInfoMsg)                                                              \
    X(logCategoryHeatxMonitors, "tavo.heatx.Monitors", QtInfoMsg)                                                      \
    X(logCategoryHeatxRefrigTemp, "tavo.heatx.RefrigTemp", QtInfoMsg)                                                  \
    X(logCategoryHeatxRefrigTempConverter, "tavo.heatx.RefrigTempConverter", QtInfoMsg)                                \
    X(logCategoryMenu, "tavo.menu", QtInfoMsg)                                                                         \
    X(logCategoryMenuLocale, "tavo.menu.locale", QtInfoMsg)                                                            \
    X(logCategoryMenuModels, "tavo.menu.models", QtInfoMsg)                                                            \
    X(logCategoryMenuModelsFanDriveStartup, "tavo.menu.models.FanDriveStartup", QtInfoMsg)                             \
    X(logCategoryMenuModelsMenuElementStorage, "tavo.menu.models.MenuElementStorage", QtInfoMsg)                       \
    X(logCategoryMenuModelsMenuFilterProxyModel, "tavo.menu.models.MenuFilterProxyModel", QtInfoMsg)                   \
    X(logCategoryMenuModelsMenuLevelModel, "tavo.menu.models.MenuLevelModel", QtInfoMsg)                               \
    X(logCategoryMenuModelsMenuStorage, "tavo.menu.models.MenuStorage", QtInfoMsg)                                     \
    X(logCategoryMenuModelsMenuStorageModel, "tavo.menu.models.MenuStorageModel", QtInfoMsg)                           \
    X(logCategoryMenuModelsSystemMessages, "tavo.menu.models.SystemMessages", QtInfoMsg)                               \
    X(logCategoryMenuPasswordProtection, "tavo.menu.PasswordProtection", QtInfoMsg)                                    \
    X(logCategoryMenuTexts, "tavo.menu.Texts", QtInfoMsg)                                                              \
    X(logCategoryNetCanbus, "tavo.net.canbus", QtInfoMsg)                                                              \
    X(logCategoryNetModbus, "tavo.net.modbus", QtInfoMsg)                                                              \
    X(logCategoryNetModbusCanOpenGateway, "tavo.net.modbus.CanOpenGateway", QtInfoMsg)                                 \
    X(logCategoryNetModbusExtModbusServer, "tavo.net.modbus.ExtModbusServer", QtDebugMsg)                              \
    X(logCategoryNetModbusModbusGateway, "tavo.net.modbus.ModbusGateway", QtInfoMsg)                                   \
    X(logCategoryNetModbusModbusGatewayPort, "tavo.net.modbus.ModbusGatewayPort", QtInfoMsg)                           \
    X(logCategoryNetModbusModbusRtuSerialSlave, "tavo.net.modbus.ModbusRtuSerialSlave", QtDebugMsg)                    \
    X(logCategoryNetModbusModbusTcpServer, "tavo.net.modbus.ModbusTcpServer", QtDebugMsg)                              \
    X(logCategoryReglBreakFree, "tavo.regl.BreakFree", QtInfoMsg)                                                      \
    X(logCategoryReglBypassFan, "tavo.regl.BypassFan", QtInfoMsg)                                                      \
    X(logCategoryReglClockMonitor, "tavo.regl.ClockMonitor", QtInfoMsg)                                                \
    X(logCategoryReglFan, "tavo.regl.Fan", QtInfoMsg)                                                                  \
    X(logCategoryReglFanGroup, "tavo.regl.FanGroup", QtInfoMsg)                                                        \
    X(logCategoryReglFreeCooling, "tavo.regl.FreeCooling", QtInfoMsg)                                                  \
    X(logCategoryReglHrc, "tavo.regl.Hrc", QtInfoMsg)                                                                  \
    X(logCategoryReglInverseRun, "tavo.regl.InverseRun", QtInfoMsg)                                                    \
    X(logCategoryReglLcmm, "tavo.regl.Lcmm", QtInfoMsg)                                                                \
    X(logCategoryReglMaintenanceRun, "tavo.regl.MaintenanceRun", QtInfoMsg)                                            \
    X(logCategoryReglNoiseBalancer, "tavo.regl.NoiseBalancer", QtInfoMsg)                                              \
    X(logCategoryReglPurge, "tavo.regl.Purge", QtInfoMsg)                                                              \
    X(logCategoryReglSlcmm, "tavo.regl.Slcmm", QtInfoMsg)                                                              \
    X(logCategoryReglSubcooler, "tavo.regl.Subcooler", QtInfoMsg)                                                      \
    X(logCategoryReglSwitchNode, "tavo.regl.SwitchNode", QtInfoMsg)                                                    \
    X(logCategoryServer, "tavo.server", QtInfoMsg)                                                                     \
    X(logCategoryStart, "tavo.start", QtInfoMsg)                                                                       \
    X(logCategorySystemd, "tavo.systemd", QtInfoMsg)                                                                   \
    X(logCategoryUtilParamTimer, "tavo.util.ParamTimer", QtInfoMsg)                                                    \
    X(logCategoryUtilPidController, "tavo.util.PidController", QtInfoMsg)

// Categories that belong to a single component each.
#define TAVO_COMPONENT_LOG_CATEGORIES(X)                                                                               \
    X(logCategoryUtilDirLimit, "tavo.util.DirLimit", QtInfoMsg)                                                        \
    X(logCategoryUtilQmlPath, "tavo.util.QmlPath", QtInfoMsg)                                                          \
    X(logCategoryUtilSkeletonSaveFile, "tavo.util.SkeletonSaveFile", QtInfoMsg)                                        \
    X(logCategoryReglNightSetbackCore, "tavo.regl.NightSetbackCore", QtInfoMsg)                                        \
    X(logCategoryReglManualMode, "tavo.regl.ManualMode", QtInfoMsg)                                                    \
    X(logCategoryReglCirculationPumpMonitorCore, "tavo.regl.CirculationPumpMonitorCore", QtInfoMsg)                    \
    X(logCategoryReglHydropadPadWaterFlowSpBaseCore, "tavo.regl.hydropad.PadWaterFlowSpBaseCore", QtInfoMsg)           \
    X(logCategoryReglHydropadPadWaterFlowSpModeCore, "tavo.regl.hydropad.PadWaterFlowSpModeCore", QtInfoMsg)           \
    X(logCategoryReglHydropadPadFanCvCore, "tavo.regl.hydropad.PadFanCvCore", QtInfoMsg)                               \
    X(logCategoryReglHydropadPadWaterFlowDeviationCore, "tavo.regl.hydropad.PadWaterFlowDeviationCore", QtInfoMsg)     \
    X(logCategoryEnvActPumpDigitalSignalPumpHead, "tavo.env.act.pump.DigitalSignalPumpHead", QtInfoMsg)                \
    X(logCategoryEnvActPumpDigitalSignalTwinPump, "tavo.env.act.pump.DigitalSignalTwinPump", QtInfoMsg)                \
    X(logCategoryEnvActPumpMagna3TwinPump, "tavo.env.act.pump.Magna3TwinPump", QtInfoMsg)                              \
    X(logCategoryHeatxPadBasicWaterMeter, "tavo.heatx.PadBasicWaterMeter", QtInfoMsg)                                  \
    X(logCategoryNetGeniproGeniProModbusClient, "tavo.net.genipro.GeniProModbusClient", QtInfoMsg)

#define TAVO_LOG_CATEGORIES(X) TAVO_SHARED_LOG_CATEGORIES(X) TAVO_COMPONENT_LOG_CATEGORIES(X)
