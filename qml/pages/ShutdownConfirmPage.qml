import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import "../controls"

// Asks for OK before a shutdown action runs; once it runs the page says to wait, and OK does
// nothing more until login1 refuses the request or the answer time has passed without the program
// ending: then the page says so and OK tries again. OK acts only half a second after the page or
// its offer to try again showed, so a second press meant for the shutdown menu's row does not
// restart or power off the unit. Escape goes back.
Page {
    id: page
    property QtObject chart
    readonly property bool inMenu: true
    // The shutdown menu the action was chosen on: its title and the action's name, in the
    // language shown now.
    property Item menu
    // "reboot", "powerOff" or "reload".
    property string action
    readonly property string actionName: menu ? menu.actionName(action) : ""
    title: menu ? menu.title : ""
    property bool started: false
    // The action ended nothing within this time: the power-off service did not act.
    property alias answerTimeout: noAnswer.interval
    property bool unanswered: false
    property bool refused: false
    // No power-off service on the bus to take the request: the refusal says so.
    property bool serviceAbsent: false
    readonly property alias text: message.text
    focus: true

    KeyGuard {
        id: guard
        what: "the shutdown"
    }
    Component.onCompleted: guard.arm()

    MonoText {
        id: message
        anchors.fill: parent
        anchors.margins: 6
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        text: page.actionName + ": " + (page.started ? qsTr("Please wait...")
                                                     : page.refused && page.serviceAbsent
                                                       ? qsTr("refused: the power-off service is not running. Press OK to try again.")
                                                     : page.refused ? qsTr("refused. Press OK to try again.")
                                                     : page.unanswered ? qsTr("no answer. Press OK to try again.")
                                                                       : qsTr("press OK to confirm."))
              + TavoServer.localeManager.emptyString
    }

    Connections {
        target: TavoServer.systemd
        enabled: page.started
        function onRequestRefused(reason, serviceAbsent) {
            console.debug(Logger.menuPages, page.action, "refused:", reason)
            noAnswer.stop()
            page.started = false
            page.refused = true
            page.serviceAbsent = serviceAbsent
            guard.arm()
        }
    }

    Timer {
        id: noAnswer
        interval: 60000
        onTriggered: {
            console.debug(Logger.menuPages, "No answer to", page.action)
            page.started = false
            page.unanswered = true
            page.refused = false
            guard.arm()
        }
    }

    Keys.onReturnPressed: {
        if (started || !guard.lets("OK"))
            return
        started = true
        noAnswer.start()
        if (action === "reboot")
            TavoServer.systemd.reboot()
        else if (action === "powerOff")
            TavoServer.systemd.powerOff()
        else
            TavoServer.reload()
    }
    Keys.onEscapePressed: chart.submitEvent("showPrevious")
}
