import QtQuick 2.15
import Tavo 1.0

// Resets the counted operating data (run time, starts) of a coil's twin pump or of one of its
// pumps, after a question that names the coil and the pump. The coil is the one whose page opened
// this page.
DialogPage {
    id: page
    // The pump, 0 or 1; -1 for both pumps of the twin pump.
    property int pumpHead: -1
    property int coil: -1

    Component.onCompleted: {
        coil = TavoServer.menuProxyModel.sourceModel.menuPosition.subidx
        flow.question(question, reset)
    }

    function question() {
        const coilName = TavoServer.menuProxyModel.sourceModel.getMenuLabel(
            MenuLevel.FunctionsCirculationPumpMonitorForCoil, coil)
        return pumpHead < 0 ? qsTr("Reset the data of both pumps of %1?").arg(coilName)
                            : qsTr("Reset the data of pump %1 of %2?").arg(pumpHead + 1).arg(coilName)
    }

    // A pump monitor that is off counts nothing, so there is nothing to reset: the page says so.
    function reset() {
        console.debug(Logger.menuPages, "Pump data reset: coil", coil, "pump", pumpHead)
        const done = pumpHead < 0 ? TavoServer.resetTwinPumpData(coil) : TavoServer.resetPumpHeadData(coil, pumpHead)
        flow.message(done ? () => qsTr("Pump data reset.") : () => qsTr("Circulation pump monitor off: nothing reset."))
    }
}
