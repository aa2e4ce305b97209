import Tavo 1.0

// Confirms the pre-warning of the wetting time.
PadServicePage {
    monitorType: HydroPadServiceMonitor.WettingPreWarning
    level: MenuLevel.HydroPadServiceIntervalWettingConfirm
}
