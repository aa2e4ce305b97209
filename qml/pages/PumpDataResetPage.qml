import QtQuick 2.15
import Tavo 1.0

// Resets the counted operating data (run time, starts) of a coil's twin pump or of one of its
// pumps, after a question that names the coil and the pump. The coil is the one whose page opened
// this page. A pump monitor that is off counts nothing: the page says so at once, without asking.
DialogPage {
    id: page
    // The pump, 0 or 1; -1 for both pumps of the twin pump.
    property int pumpHead: -1
    property int coil: -1

    Component.onCompleted: {
        coil = TavoServer.menuProxyModel.sourceModel.menuPosition.subidx
        if (TavoServer.isCirculationPumpMonitorOn(coil))
            flow.question(question, reset)
        else
            flow.message(nothingToReset)
    }

    function question() {
        const coilName = TavoServer.menuProxyModel.sourceModel.getMenuLabel(
            MenuLevel.FunctionsCirculationPumpMonitorForCoil, coil)
        return pumpHead < 0 ? qsTr("Reset the data of both pumps of %1?").arg(coilName)
                            : qsTr("Reset the data of pump %1 of %2?").arg(pumpHead + 1).arg(coilName)
    }

    function nothingToReset() {
        return qsTr("Circulation pump monitor off: nothing reset.")
    }

    // The monitor may have been switched off while the question was shown.
    function reset() {
        console.debug(Logger.menuPages, "Pump data reset: coil", coil, "pump", pumpHead)
        const done = pumpHead < 0 ? TavoServer.resetTwinPumpData(coil) : TavoServer.resetPumpHeadData(coil, pumpHead)
        flow.message(done ? () => qsTr("Pump data reset.") : nothingToReset)
    }
}
