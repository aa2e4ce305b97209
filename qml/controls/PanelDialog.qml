import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0

// A modal dialog over the page: a title, a text and a row of buttons worked by the panel's keys.
// While open it takes every key: Left and Right move between the buttons, OK presses the focused
// one, Escape closes the dialog. A button press closes nothing by itself; the owner decides.
FocusScope {
    id: dialog
    property string title
    property string text
    property var buttons: []
    property int currentButton: 0
    // The button focused when the dialog opens: a question opens on its safe answer.
    property int initialButton: 0
    // Reached for every key the dialog handles, so the owner can count it as operator input.
    signal keyHandled()
    signal buttonPressed(int index)
    signal closed()

    visible: false
    anchors.fill: parent
    z: 10

    function open() {
        currentButton = initialButton
        visible = true
        forceActiveFocus()
    }

    function close() {
        if (!visible)
            return
        visible = false
        // A hidden item keeps the active focus it had; the owner gives it back to the page.
        focus = false
        closed()
    }

    Rectangle {
        anchors.fill: parent
        color: Mono.background
        border.color: Mono.foreground
        border.width: 1

        MonoText {
            id: titleText
            anchors.top: parent.top
            anchors.topMargin: 3
            anchors.horizontalCenter: parent.horizontalCenter
            font.bold: true
            text: dialog.title
        }
        MonoText {
            anchors.top: titleText.bottom
            anchors.bottom: buttonRow.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 4
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: dialog.text
        }
        Row {
            id: buttonRow
            objectName: "answers"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Repeater {
                model: dialog.buttons
                Rectangle {
                    readonly property bool current: index === dialog.currentButton
                    width: label.implicitWidth + 10
                    height: Config.rowHeight
                    color: current ? Mono.foreground : Mono.background
                    border.color: Mono.foreground
                    border.width: 1
                    MonoText {
                        id: label
                        anchors.centerIn: parent
                        color: parent.current ? Mono.background : Mono.foreground
                        text: modelData
                    }
                }
            }
        }
    }

    Keys.onPressed: {
        switch (event.key) {
        case Qt.Key_Left:
            currentButton = Math.max(0, currentButton - 1)
            break
        case Qt.Key_Right:
            currentButton = Math.min(buttons.length - 1, currentButton + 1)
            break
        case Qt.Key_Return:
        case Qt.Key_Enter:
            buttonPressed(currentButton)
            break
        case Qt.Key_Escape:
            close()
            break
        }
        // Modal: no key reaches the page behind.
        event.accepted = true
        keyHandled()
    }
}
