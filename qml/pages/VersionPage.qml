import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo.Controls 1.0

// Shown after the start until the menu state chart leaves its version state.
Page {
    MonoText {
        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("tavo controller") + TavoServer.localeManager.emptyString + "\n" + Qt.application.version
    }
}
