import Tavo 1.0

// Resets the operating data of the coil's pump 1.
PumpDataResetPage {
    pumpHead: 0
    level: MenuLevel.FunctionsCirculationPumpMonitorForCoilForCirculationPump0ResetPumpData
}
