import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0
import "../controls"

// Follows a software update that the update service installs: idle, or the progress of the
// installation; its end asks to restart the unit or reports the failure.
Page {
    id: page
    property QtObject chart
    readonly property bool inMenu: true
    readonly property QtObject rauc: TavoServer.rauc
    // "idle", "update", "success" or "error"; the update service's results move it on.
    property string phase: "idle"
    readonly property alias dialog: dialog
    readonly property alias percentage: bar.value
    title: qsTr("System update") + TavoServer.localeManager.emptyString
    focus: true

    // The phase starts from the operation once; later the service's signals move it.
    Component.onCompleted: phase = rauc.operation === Rauc.Installing ? "update" : "idle"

    Connections {
        target: page.rauc
        function onOperationChanged() {
            if (page.phase === "idle" && page.rauc.operation === Rauc.Installing)
                page.phase = "update"
        }
        function onCompleted(result) {
            if (page.phase === "update")
                page.phase = page.rauc.installationSuccessful(result) ? "success" : "error"
        }
    }

    onPhaseChanged: {
        if (phase === "success")
            dialog.ask(qsTr("Update successfull. Reset now?"), [qsTr("Yes"), qsTr("No")])
        else if (phase === "error")
            dialog.ask(qsTr("Update failed!"), [qsTr("OK")])
    }

    MonoText {
        anchors.centerIn: parent
        visible: page.phase === "idle"
        text: qsTr("Update service idle.") + TavoServer.localeManager.emptyString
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
        function ask(question, answers) {
            text = question
            dialog.answers = answers
            open()
        }
        onAnswered: {
            if (page.phase === "success" && index === 0)
                TavoServer.systemd.reboot()
        }
        onHomeRequested: page.chart.submitEvent("showInfo")
    }

    Keys.onEscapePressed: chart.submitEvent("showPrevious")
}
