import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0

// The unit's status; OK opens the main menu.
Page {
    // The menu state chart of the main window.
    property QtObject chart
    title: qsTr("Status") + TavoServer.localeManager.emptyString
    focus: true

    Column {
        anchors.centerIn: parent
        spacing: 4
        MonoText {
            text: qsTr("Controller running") + TavoServer.localeManager.emptyString
        }
        MonoText {
            text: qsTr("Coils: %1").arg(TavoServer.coilCount) + TavoServer.localeManager.emptyString
        }
    }

    Keys.onReturnPressed: {
        chart.submitEvent("showNavigation", {"buffer": {"level": MenuLevel.Main, "subidx": 0}})
    }
}
