import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import "../controls"

// The unit's date and time as the commissioning finds them; the main menu sets them.
WizardPage {
    title: qsTr("Date and time") + TavoServer.localeManager.emptyString

    Column {
        anchors.centerIn: parent
        spacing: 4
        MonoText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: TavoServer.clock.currentDateTime.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
                  + TavoServer.localeManager.emptyString
        }
        MonoText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: TavoServer.clock.shortTimeString
        }
    }
}
