import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0

// The actions that apply to one menu entry, framed over the page. OK carries out the focused
// action, Escape closes; the page learns the outcome by `actionDone`.
FocusScope {
    id: menu
    visible: false
    readonly property alias list: list
    readonly property alias model: actions
    // The result of `ContextMenuModel.invokeAction`: a sensor's sub-index, or negative when refused.
    signal actionDone(int actionId, int result)

    ContextMenuModel {
        id: actions
        environment: TavoServer.environment
    }

    function open(element) {
        actions.menuElement = element
        list.currentIndex = 0
        visible = true
        forceActiveFocus()
    }

    function close() {
        visible = false
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 8
        color: Mono.background
        border.color: Mono.foreground
        border.width: 1

        KeyList {
            id: list
            anchors.fill: parent
            anchors.margins: 2
            model: actions.proxyModel
            delegate: TextRow {
                width: list.width
                text: model.name
                current: ListView.isCurrentItem
                property int actionId: model.actionId
            }
            Keys.onReturnPressed: {
                if (!list.currentItem)
                    return
                const actionId = list.currentItem.actionId
                const result = actions.invokeAction(actionId)
                console.debug(Logger.menuPages, "Context action", actionId, "result", result)
                menu.close()
                menu.actionDone(actionId, result)
            }
            Keys.onEscapePressed: menu.close()
        }
        MonoText {
            anchors.centerIn: parent
            objectName: "noActions"
            visible: list.count === 0
            text: qsTr("No actions available") + TavoServer.localeManager.emptyString
        }
    }
}
