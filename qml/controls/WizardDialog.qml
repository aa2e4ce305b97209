import QtQuick 2.15
import QtQuick.Window 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0
import "Encoder.js" as Encoder

// A message over a wizard page. It takes the keys while it shows: OK, Escape or Left close it;
// where the operator may go on all the same, Right (or OK) does that instead. Up and Down page a
// text longer than the box. The encoder does nothing: the message has nothing to choose.
Rectangle {
    id: dialog
    property alias title: titleText.text
    property alias text: body.text
    // The operator may go on all the same: ">" continues, "Back" closes.
    property bool canContinue: false
    property Item previousFocus
    signal continued()

    anchors.fill: parent
    visible: false
    color: Mono.background
    border.color: Mono.foreground
    border.width: 1
    z: 10

    function show(text) {
        body.text = text
        body.contentY = 0
        previousFocus = Window.activeFocusItem
        visible = true
        forceActiveFocus()
    }

    function close() {
        visible = false
        if (previousFocus)
            previousFocus.forceActiveFocus()
    }

    // Clipped above the bar: a text too long shows cut, never hidden under the bar.
    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bar.top
        anchors.margins: 3
        anchors.bottomMargin: 0
        clip: true
        MonoText {
            id: titleText
            width: parent.width
            visible: text !== ""
            font.bold: true
        }
        // Dense: the fan search's five results fit under the title while they are short.
        PagedText {
            id: body
            objectName: "body"
            width: parent.width
            room: parent.height - (titleText.visible ? titleText.height : 0)
            dense: true
        }
    }
    WizardBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 1
        backSymbol: (dialog.canContinue ? qsTr("Back") : "") + TavoServer.localeManager.emptyString
        forwardSymbol: (dialog.canContinue ? ">" : qsTr("OK")) + TavoServer.localeManager.emptyString
    }

    Keys.onPressed: {
        event.accepted = true
        if (Encoder.isStep(event))
            return
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
            body.page(event.key === Qt.Key_Down ? 1 : -1)
        } else if (canContinue && (event.key === Qt.Key_Right || event.key === Qt.Key_Return)) {
            close()
            continued()
        } else if (event.key === Qt.Key_Escape || event.key === Qt.Key_Left || event.key === Qt.Key_Return) {
            close()
        }
    }
}
