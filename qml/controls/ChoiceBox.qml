import QtQuick 2.15
import Tavo.Controls 1.0
import Tavo.Styles 1.0
import "Encoder.js" as Encoder

// A question over the page with its answers side by side: Left and Right choose one (round, the
// encoder stops at either end), OK gives it; Escape and the menu key close the box without an
// answer, Home closes it and asks for the home page. The first answer is chosen when the box opens.
// A guarded box takes OK only half a second after it opened.
Rectangle {
    id: box
    property alias text: question.text
    property var answers: []
    property int currentIndex: 0
    // Whether an answer restarts or powers off the unit; asked when OK comes.
    property bool guarded: false
    signal answered(int index)
    // Home was pressed: the page decides where to go.
    signal homeRequested()
    anchors.fill: parent
    visible: false
    color: Mono.background
    border.color: Mono.foreground
    border.width: 1

    function open() {
        currentIndex = 0
        visible = true
        guard.arm()
        forceActiveFocus()
    }
    function close() {
        visible = false
        if (parent)
            parent.forceActiveFocus()
    }

    MonoText {
        id: question
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.margins: 6
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Row {
        id: buttons
        objectName: "answers"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        Repeater {
            model: box.answers
            Rectangle {
                width: Math.max(answer.implicitWidth + 12, 40)
                height: answer.implicitHeight + 6
                color: index === box.currentIndex ? Mono.foreground : Mono.background
                border.color: Mono.foreground
                border.width: 1
                MonoText {
                    id: answer
                    anchors.centerIn: parent
                    text: modelData
                    color: index === box.currentIndex ? Mono.background : Mono.foreground
                }
            }
        }
    }

    Keys.onLeftPressed: currentIndex = Encoder.moved(currentIndex, -1, answers.length, event)
    Keys.onRightPressed: currentIndex = Encoder.moved(currentIndex, 1, answers.length, event)
    KeyGuard {
        id: guard
        what: "the question"
    }

    Keys.onReturnPressed: {
        if (guarded && !guard.lets("OK"))
            return
        const index = currentIndex
        close()
        answered(index)
    }
    Keys.onEscapePressed: close()
    Keys.onPressed: {
        if (event.key === Qt.Key_Menu) {
            close()
            event.accepted = true
        } else if (event.key === Qt.Key_Home) {
            close()
            homeRequested()
            event.accepted = true
        }
    }
}
