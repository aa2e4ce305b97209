import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0
import "Encoder.js" as Encoder

// The steps of a page that talks with the operator one dialog at a time: a message with OK, a
// question with two answers (the keys change between them, the encoder chooses the left or the
// right one), a four-digit entry with OK and Cancel, or a text to wait on. OK on a
// message without a next step and the second answer without its own step end the flow
// (`finished`); the page then goes back. Escape does nothing that was asked: it ends the flow, or
// takes a question's way back where it has one. A question takes OK only half a second after it
// shows: its answers may load, reset or delete. A wait that stands for the wait time (the awaited
// restart did not come) turns into a message that leads back.
FocusScope {
    id: flow
    // "message", "question", "entry" or "wait".
    property string kind
    // A step's texts, each given as a string or as a function: a function's text follows a
    // language change while the step is shown.
    property var textSource
    property var acceptSource
    property var rejectSource
    readonly property string text: textOf(textSource)
    readonly property string acceptText: textOf(acceptSource)
    readonly property string rejectText: textOf(rejectSource)
    // The focused answer of a question: 0 the first, 1 the second.
    property int choice
    readonly property alias entry: entry
    property var acceptStep
    property var rejectStep
    // Where Escape leads from a question; without one the flow ends.
    property var backStep
    readonly property alias keyGuard: guard
    property alias waitTimeout: waitLimit.interval
    signal finished()

    function textOf(source) {
        return (typeof source === "function" ? source() : source || "") + TavoServer.localeManager.emptyString
    }

    function message(text, next) {
        show("message", text, next, undefined, () => qsTr("OK"), "")
    }
    // The second answer is the focused one at first. Escape takes back, which may only go back,
    // never the second answer's step: a backup question's "No" goes on with what it asked about.
    function question(text, yes, no, yesText, noText, back) {
        show("question", text, yes, no, yesText || (() => qsTr("Yes")), noText || (() => qsTr("No")))
        backStep = back
        choice = 1
        guard.arm()
    }
    // accept takes the entered number.
    function askNumber(text, accept) {
        entry.clear()
        show("entry", text, accept, undefined, () => qsTr("OK"), () => qsTr("Cancel"))
    }
    function wait(text) {
        show("wait", text, undefined, undefined, "", "")
    }

    function show(newKind, newText, accept, reject, newAcceptText, newRejectText) {
        kind = newKind
        textSource = newText
        acceptStep = accept
        rejectStep = reject
        backStep = undefined
        acceptSource = newAcceptText
        rejectSource = newRejectText
        choice = 0
        // What the operator is shown, for a service log; an entry's digits never get here.
        console.debug(Logger.menuPages, "Dialog", newKind + ":", text)
        if (newKind === "entry")
            entry.forceActiveFocus()
        else
            keys.forceActiveFocus()
    }

    // A step shows the next dialog or does what was asked; without a step the flow ends.
    function run(step, argument) {
        if (step)
            step(argument)
        else
            finished()
    }

    function accept() {
        if (kind === "question" && !guard.lets("OK"))
            return
        if (kind === "question" && choice === 1)
            run(rejectStep)
        else if (kind !== "wait")
            run(acceptStep, kind === "entry" ? entry.value : undefined)
    }

    // Escape, and an entry's Cancel.
    function leave() {
        if (kind !== "wait")
            run(backStep)
    }

    KeyGuard {
        id: guard
        what: "the question"
    }

    Timer {
        id: waitLimit
        interval: 30000
        running: flow.kind === "wait"
        onTriggered: {
            console.debug(Logger.menuPages, "Waited in vain:", flow.text)
            flow.message(() => qsTr("No answer in time."))
        }
    }

    Item {
        id: keys
        anchors.fill: parent
        focus: true
        Keys.onPressed: {
            switch (event.key) {
            case Qt.Key_Left:
            case Qt.Key_Right:
            case Qt.Key_Up:
            case Qt.Key_Down:
                if (flow.kind === "question")
                    flow.choice = Encoder.moved(flow.choice, event.key === Qt.Key_Left ? -1 : 1, 2, event)
                break
            case Qt.Key_Return:
            case Qt.Key_Enter:
                flow.accept()
                break
            case Qt.Key_Escape:
                flow.leave()
                break
            default:
                return
            }
            event.accepted = true
        }
    }

    MonoText {
        id: message
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 4
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: flow.text
    }

    DigitEntry {
        id: entry
        anchors.top: message.bottom
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        visible: flow.kind === "entry"
        Keys.onReturnPressed: flow.accept()
        Keys.onEnterPressed: flow.accept()
        Keys.onEscapePressed: flow.leave()
    }

    Row {
        objectName: "answers"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        visible: flow.kind !== "wait"
        Repeater {
            model: [flow.acceptText, flow.rejectText]
            Rectangle {
                readonly property bool current: flow.kind === "question" && index === flow.choice
                visible: modelData !== ""
                width: Math.max(50, label.implicitWidth + 10)
                height: 16
                color: current ? Mono.foreground : Mono.background
                border.color: Mono.foreground
                border.width: 1
                MonoText {
                    id: label
                    anchors.centerIn: parent
                    text: modelData
                    color: parent.current ? Mono.background : Mono.foreground
                }
            }
        }
    }
}
