import Tavo 1.0

// Confirms the pre-warning of the total operating time.
PadServicePage {
    monitorType: HydroPadServiceMonitor.UptimePreWarning
    level: MenuLevel.HydroPadServiceIntervalUptimeConfirm
}
