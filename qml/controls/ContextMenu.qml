import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0

// The actions that apply to one menu entry, framed over the page. OK asks before it carries out the
// focused action, Escape closes; the page learns the outcome by `actionDone`.
FocusScope {
    id: menu
    visible: false
    readonly property alias list: list
    readonly property alias model: actions
    readonly property alias confirmation: confirmation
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
        confirmation.close()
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
            followsEncoder: true
            delegate: TextRow {
                width: list.width
                text: model.name
                current: ListView.isCurrentItem
                property int actionId: model.actionId
            }
            Keys.onReturnPressed: if (list.currentItem) confirmation.ask(list.currentItem.actionId, list.currentItem.text)
            Keys.onEscapePressed: menu.close()
        }
        MonoText {
            anchors.centerIn: parent
            objectName: "noActions"
            visible: list.count === 0
            text: qsTr("No actions available") + TavoServer.localeManager.emptyString
        }
    }

    // "Yes" on the left as in every question, "No" chosen: a quick OK changes nothing. A refused
    // action says so and closes the menu. Adding a sensor is the only action the menu offers, so
    // the texts name it.
    PanelDialog {
        id: confirmation
        property int actionId
        property bool refused
        text: (refused ? qsTr("No further sensor can be added.") : qsTr("Add a new sensor?"))
              + TavoServer.localeManager.emptyString
        buttons: refused ? [qsTr("OK") + TavoServer.localeManager.emptyString]
                         : [qsTr("Yes") + TavoServer.localeManager.emptyString,
                            qsTr("No") + TavoServer.localeManager.emptyString]
        initialButton: 1
        onButtonPressed: {
            if (refused)
                menu.close()
            else if (index === 0)
                menu.carryOut(actionId)
            else
                close()
        }
        onClosed: if (menu.visible) list.forceActiveFocus()

        function ask(id, name) {
            actionId = id
            refused = false
            title = name
            open()
        }

        function refuse() {
            refused = true
            currentButton = 0
        }
    }

    function carryOut(actionId) {
        const result = actions.invokeAction(actionId)
        console.debug(Logger.menuPages, "Context action", actionId, "result", result)
        if (result < 0) {
            confirmation.refuse()
            return
        }
        close()
        actionDone(actionId, result)
    }
}
