import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0

// The unit's status; OK opens the main menu.
Page {
    // The menu state chart of the main window.
    property QtObject chart
    title: qsTr("Status")
    focus: true

    Column {
        anchors.centerIn: parent
        spacing: 4
        MonoText {
            text: qsTr("Controller running")
        }
        MonoText {
            text: qsTr("Coils: %1").arg(TavoServer.coilCount)
        }
    }

    Keys.onReturnPressed: {
        chart.submitEvent("showNavigation", {"buffer": {"level": MenuLevel.Main, "subidx": 0}})
    }
}
