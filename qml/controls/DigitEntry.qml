import QtQml 2.15 as QtQml
import QtQuick 2.15
import Tavo.Controls 1.0
import Tavo.Styles 1.0

// Four digits worked with the panel's keys: Left and Right pick a digit, Up and Down change it.
// The entry is never shown anywhere else and never logged.
Row {
    id: entry
    // The digits' value, 0 to 9999.
    readonly property int value: digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3]
    property var digits: [0, 0, 0, 0]
    property int cursor: 0
    spacing: 4

    function clear() {
        digits = [0, 0, 0, 0]
        cursor = 0
    }

    function step(delta) {
        const next = digits.slice()
        next[cursor] = (next[cursor] + delta + 10) % 10
        digits = next
    }

    // The panel's key log would spell the digits. Without the server (a test of the control)
    // there is no log to silence.
    QtQml.Binding {
        target: typeof TavoServer !== "undefined" && TavoServer ? TavoServer.operatorPanel : null
        property: "keyLogSilent"
        value: true
        when: entry.activeFocus
        restoreMode: QtQml.Binding.RestoreBindingOrValue
    }

    Keys.onUpPressed: step(1)
    Keys.onDownPressed: step(-1)
    Keys.onLeftPressed: cursor = Math.max(0, cursor - 1)
    Keys.onRightPressed: cursor = Math.min(3, cursor + 1)

    Repeater {
        model: 4
        Rectangle {
            readonly property bool current: index === entry.cursor
            width: 14
            height: 16
            color: current ? Mono.foreground : Mono.background
            border.color: Mono.foreground
            border.width: 1
            MonoText {
                anchors.centerIn: parent
                text: entry.digits[index]
                color: parent.current ? Mono.background : Mono.foreground
            }
        }
    }
}
