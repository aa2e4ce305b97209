import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0

// Asks for OK before a shutdown action runs; once it runs the page says to wait, and OK does
// nothing more. Escape goes back.
Page {
    id: page
    property QtObject chart
    readonly property bool inMenu: true
    // The action's name as the operator chose it.
    property string actionName
    // "reboot", "powerOff" or "reload".
    property string action
    property bool started: false
    readonly property alias text: message.text
    focus: true

    MonoText {
        id: message
        anchors.fill: parent
        anchors.margins: 6
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        text: page.actionName + ": " + (page.started ? qsTr("Please wait...") : qsTr("press OK to confirm."))
              + TavoServer.localeManager.emptyString
    }

    Keys.onReturnPressed: {
        if (started)
            return
        started = true
        if (action === "reboot")
            TavoServer.systemd.reboot()
        else if (action === "powerOff")
            TavoServer.systemd.powerOff()
        else
            TavoServer.reload()
    }
    Keys.onEscapePressed: chart.submitEvent("showPrevious")
}
