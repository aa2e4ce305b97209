import QtQuick 2.15
import Tavo 1.0

// Resets the counted operating data (run time, starts) of a coil's twin pump or of one of its
// pumps, after a question. The coil is the one whose page opened this page.
DialogPage {
    id: page
    // The pump, 0 or 1; -1 for both pumps of the twin pump.
    property int pumpHead: -1
    property int coil: -1

    Component.onCompleted: {
        coil = TavoServer.menuProxyModel.sourceModel.menuPosition.subidx
        flow.question(() => qsTr("Reset pump data?"), reset)
    }

    // A pump monitor that is off counts nothing, so there is nothing to reset: the page says so.
    function reset() {
        console.debug(Logger.menuPages, "Pump data reset: coil", coil, "pump", pumpHead)
        const done = pumpHead < 0 ? TavoServer.resetTwinPumpData(coil) : TavoServer.resetPumpHeadData(coil, pumpHead)
        flow.message(done ? () => qsTr("Pump data reset.") : () => qsTr("Circulation pump monitor off: nothing reset."))
    }
}
