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

    // The action's name in the language shown now.
    function actionName(action) {
        const names = {"reboot": qsTr("Restart system"), "powerOff": qsTr("Power off system"),
                       "reload": qsTr("Restart application")}
        return names[action] + TavoServer.localeManager.emptyString
    }

    KeyList {
        id: list
        anchors.fill: parent
        followsEncoder: true
        model: ["reboot", "powerOff", "reload"]
        delegate: TextRow {
            width: list.width
            text: page.actionName(modelData)
            current: ListView.isCurrentItem
            readonly property string action: modelData
        }
        Keys.onReturnPressed: {
            if (list.currentItem)
                NaviStack.push(page.StackView.view, Logger.menuPages, Qt.resolvedUrl("ShutdownConfirmPage.qml"),
                               {"chart": page.chart, "menu": page, "action": list.currentItem.action})
        }
        Keys.onEscapePressed: page.chart.submitEvent("showPrevious")
    }
}
