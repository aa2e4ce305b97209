import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0
import "../controls"

// Follows a software update that the update service installs: idle, or the progress of the
// installation; its end asks to restart the unit or reports the failure. An installation that
// brings no news for the silence time is reported as unanswered; a later installation is
// followed again from its start.
Page {
    id: page
    property QtObject chart
    readonly property bool inMenu: true
    readonly property QtObject rauc: TavoServer.rauc
    // "idle", "update", "success", "error" or "silent"; the update service's results move it on.
    property string phase: "idle"
    property alias silenceTimeout: silence.interval
    readonly property alias dialog: dialog
    readonly property alias percentage: bar.value
    title: qsTr("System update") + TavoServer.localeManager.emptyString
    focus: true

    // The phase starts from the operation once; later the service's signals move it.
    Component.onCompleted: phase = rauc.operation === Rauc.Installing ? "update" : "idle"

    Connections {
        target: page.rauc
        function onOperationChanged() {
            if (page.phase !== "update" && page.rauc.operation === Rauc.Installing) {
                dialog.close()
                page.phase = "update"
            }
        }
        // A late result after the silence is still told while the page is open.
        function onCompleted(result) {
            if (page.phase === "update" || page.phase === "silent")
                page.phase = page.rauc.installationSuccessful(result) ? "success" : "error"
            else
                console.debug(Logger.menuPages, "Update result ignored:", result, "in phase", page.phase)
        }
        function onProgressPercentageChanged() { page.heardFromService() }
        function onProgressMessageChanged() { page.heardFromService() }
    }

    function heardFromService() {
        if (silence.running)
            silence.restart()
    }

    Timer {
        id: silence
        interval: 600000
        running: page.phase === "update"
        onTriggered: page.phase = "silent"
    }

    // The end of an installation asks or reports in a dialog, whose texts follow the language.
    onPhaseChanged: if (phase === "success" || phase === "error" || phase === "silent") dialog.open()

    MonoText {
        anchors.centerIn: parent
        visible: page.phase === "idle"
        text: (page.rauc.serviceFound ? qsTr("Update service idle.") : qsTr("No update service."))
              + TavoServer.localeManager.emptyString
    }
    Column {
        anchors.centerIn: parent
        width: parent.width - 20
        spacing: 6
        visible: page.phase !== "idle"
        // A bar of its own: the display's style has no progress bar.
        Rectangle {
            id: bar
            readonly property int value: Math.max(0, Math.min(100, page.rauc.progressPercentage))
            width: parent.width
            height: 12
            color: Mono.background
            border.color: Mono.foreground
            border.width: 1
            Rectangle {
                x: 2
                y: 2
                height: parent.height - 4
                width: (parent.width - 4) * bar.value / 100
                color: Mono.foreground
            }
        }
        MonoText {
            text: bar.value + " %"
        }
        MonoText {
            width: parent.width
            elide: Text.ElideRight
            text: page.rauc.progressMessage
        }
    }

    ChoiceBox {
        id: dialog
        text: (page.phase === "success" ? qsTr("Update successfull. Reset now?")
                                        : page.phase === "error" ? qsTr("Update failed!")
                                                                 : qsTr("No answer from the update service."))
              + TavoServer.localeManager.emptyString
        answers: page.phase === "success" ? [qsTr("Yes") + TavoServer.localeManager.emptyString, qsTr("No")]
                                          : [qsTr("OK") + TavoServer.localeManager.emptyString]
        // Its Yes restarts the unit.
        guarded: page.phase === "success"
        onAnswered: {
            if (page.phase === "success" && index === 0)
                TavoServer.systemd.reboot()
        }
        onHomeRequested: page.chart.submitEvent("showInfo")
    }

    Keys.onEscapePressed: chart.submitEvent("showPrevious")
}
