import Tavo 1.0

// Resets the operating data of the coil's pump 2.
PumpDataResetPage {
    pumpHead: 1
    level: MenuLevel.FunctionsCirculationPumpMonitorForCoilForCirculationPump1ResetPumpData
}
