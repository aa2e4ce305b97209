import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import "../controls"

// Tells the operator that the language chosen applies to the commissioning only.
WizardPage {
    title: qsTr("Agreement") + TavoServer.localeManager.emptyString

    MonoText {
        anchors.fill: parent
        anchors.margins: 3
        wrapMode: Text.WordWrap
        text: qsTr("The selected language only applies to the commissioning menu.") + " "
              + qsTr("The standard language after commissioning is English and can be freely selected from the main menu.")
              + TavoServer.localeManager.emptyString
    }
}
