import Tavo 1.0

// Resets the operating data of both pumps of the coil's twin pump.
PumpDataResetPage {
    level: MenuLevel.FunctionsCirculationPumpMonitorForCoilResetPumpData
}
