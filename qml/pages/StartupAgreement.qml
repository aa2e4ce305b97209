import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import "../controls"

// Tells the operator that the language chosen stays after the commissioning.
WizardPage {
    title: qsTr("Agreement") + TavoServer.localeManager.emptyString

    MonoText {
        anchors.fill: parent
        anchors.margins: 3
        wrapMode: Text.WordWrap
        text: qsTr("The selected language stays after commissioning and can be freely changed from the main menu.")
              + TavoServer.localeManager.emptyString
    }
}
