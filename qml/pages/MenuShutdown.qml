import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import "../controls"

// Restarting or switching off the unit, or restarting the program: OK on an action asks for its
// confirmation on a page of its own.
Page {
    id: page
    property QtObject chart
    readonly property bool inMenu: true
    readonly property alias list: list
    title: qsTr("System shutdown") + TavoServer.localeManager.emptyString
    focus: true

    KeyList {
        id: list
        anchors.fill: parent
        followsEncoder: true
        model: [
            {"text": qsTr("Restart system"), "action": "reboot"},
            {"text": qsTr("Power off system"), "action": "powerOff"},
            {"text": qsTr("Restart application"), "action": "reload"}
        ]
        delegate: TextRow {
            width: list.width
            text: modelData.text
            current: ListView.isCurrentItem
            readonly property string action: modelData.action
        }
        Keys.onReturnPressed: {
            if (list.currentItem)
                NaviStack.push(page.StackView.view, Logger.menuPages, Qt.resolvedUrl("ShutdownConfirmPage.qml"),
                               {"chart": page.chart, "title": page.title, "actionName": list.currentItem.text,
                                "action": list.currentItem.action})
        }
        Keys.onEscapePressed: page.chart.submitEvent("showPrevious")
    }
}
