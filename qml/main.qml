import QtQuick 2.15
import QtQuick.Window 2.15

// Minimal main window until the menu pages exist: shows that the controller runs.
Window {
    id: root
    visible: true
    width: 240
    height: 128
    color: "white"
    title: "tavo"

    Column {
        anchors.centerIn: parent
        spacing: 4

        Text {
            text: qsTr("Controller running")
            font.pixelSize: 14
        }
        Text {
            text: qsTr("Coils: %1").arg(TavoServer.coilCount)
            font.pixelSize: 12
        }
    }
}
