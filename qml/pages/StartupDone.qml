import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import "../controls"

// The last page: going on completes the commissioning and the unit starts working.
WizardPage {
    guarded: true
    title: qsTr("Start-up done") + TavoServer.localeManager.emptyString

    MonoText {
        anchors.fill: parent
        anchors.margins: 3
        wrapMode: Text.WordWrap
        text: qsTr("Press > to complete the commissioning and start the unit.") + TavoServer.localeManager.emptyString
    }
}
