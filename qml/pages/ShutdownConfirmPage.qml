import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import "../controls"

// Asks for OK before a shutdown action runs; once it runs the page says to wait, and OK does
// nothing more until the request fails (login1 refuses it, is not there, or does not answer) or
// the answer time has passed without the program ending: then the page says which and OK tries
// again. OK acts only half a second after the page or its offer to try again showed, so a second
// press meant for the shutdown menu's row does not restart or power off the unit. Escape goes back.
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
    // The action was taken and ended nothing within this time. Longer than login1's reply
    // timeout, so a request without an answer fails first.
    property alias answerTimeout: stillUpTimer.interval
    property bool stillUp: false
    // Why the last request came to nothing, a Systemd.Failure; -1 for none.
    property int failure: -1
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
                                                     : page.failure === Systemd.ServiceAbsent
                                                       ? qsTr("the power-off service is not there. Press OK to try again.")
                                                     : page.failure === Systemd.Refused ? qsTr("refused. Press OK to try again.")
                                                     : page.failure === Systemd.NoAnswer ? qsTr("no answer. Press OK to try again.")
                                                     : page.stillUp ? qsTr("taken, but the system is still running. Press OK to try again.")
                                                                    : qsTr("press OK to confirm."))
              + TavoServer.localeManager.emptyString
        // What the page says, logged as it changes (how a test of the running program reads it).
        onTextChanged: console.debug(Logger.menuPages, "Shutdown page:", text)
    }

    Connections {
        target: TavoServer.systemd
        enabled: page.started
        function onRequestFailed(failure, reason) {
            console.debug(Logger.menuPages, page.action, "failed:", reason)
            stillUpTimer.stop()
            page.started = false
            page.failure = failure
            guard.arm()
        }
    }

    Timer {
        id: stillUpTimer
        interval: 60000
        onTriggered: {
            console.debug(Logger.menuPages, page.action, "taken, the unit still up")
            page.started = false
            page.stillUp = true
            guard.arm()
        }
    }

    Keys.onReturnPressed: {
        if (started || !guard.lets("OK"))
            return
        started = true
        failure = -1
        stillUp = false
        stillUpTimer.start()
        if (action === "reboot")
            TavoServer.systemd.reboot()
        else if (action === "powerOff")
            TavoServer.systemd.powerOff()
        else
            TavoServer.reload()
    }
    Keys.onEscapePressed: chart.submitEvent("showPrevious")
}
