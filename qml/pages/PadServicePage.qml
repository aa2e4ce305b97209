import QtQuick 2.15
import Tavo 1.0

// Confirms a pre-warning of the pads' service monitors, or the service itself, which starts a new
// service interval. Success is told once the service monitor has taken the command.
DialogPage {
    id: page
    // A HydroPadServiceMonitor.MonitorType.
    property int monitorType
    // Null while the pads are off; it goes when they are switched off.
    readonly property QtObject monitor: TavoServer.hydroPadServiceMonitor
    readonly property bool service: monitorType === HydroPadServiceMonitor.ServiceInterval
    property bool waiting

    Connections {
        target: page.monitor
        function onConfirmed(confirmedType) {
            if (page.waiting && confirmedType === page.monitorType) {
                page.waiting = false
                flow.message(() => page.service ? qsTr("Service interval reset.") : qsTr("Pre-warning confirmed."))
            }
        }
    }

    Component.onCompleted: {
        if (!monitor)
            flow.message(() => qsTr("Pad wetting not active."))
        else if (service)
            flow.question(() => qsTr("Reset service interval?"), confirm)
        else if (!monitor.preWarnActive(monitorType))
            flow.message(() => qsTr("Pre-warning not active."))
        else if (monitor.preWarnConfirmed(monitorType))
            flow.message(() => qsTr("Pre-warning already confirmed."))
        else
            flow.question(() => qsTr("Confirm pre-warning?"), confirm)
    }

    // The monitor usually takes the command at once; otherwise the page says so and still tells
    // the success if it comes while the page is open.
    function confirm() {
        if (!monitor)
            return flow.message(() => qsTr("Pad wetting not active."))
        waiting = true
        monitor.confirm(monitorType)
        if (waiting)
            flow.message(() => qsTr("Confirmation not yet taken."))
    }
}
