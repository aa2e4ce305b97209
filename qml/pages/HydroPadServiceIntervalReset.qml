import Tavo 1.0

// Confirms the service, which starts a new service interval.
PadServicePage {
    monitorType: HydroPadServiceMonitor.ServiceInterval
    level: MenuLevel.HydroPadServiceIntervalReset
}
