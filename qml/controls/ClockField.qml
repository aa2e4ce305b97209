import QtQuick 2.15
import Tavo.Controls 1.0
import Tavo.Styles 1.0

// One field of a date or a time: its name above its value; the chosen field is framed. Its value
// runs from `from` to `to` and wraps at both ends.
Column {
    id: field
    property string label
    property int value
    property int from
    property int to
    // Two digits for a value that may have two.
    property bool padded: to > 9
    property string text: padded && value < 10 ? "0" + value : value
    readonly property bool current: parent && parent.visibleChildren[parent.currentIndex] === field
    spacing: 2

    // A shorter month keeps the day within it.
    onToChanged: if (value > to) value = to

    function step(delta) {
        const span = to - from + 1
        value = from + (((value - from + delta) % span) + span) % span
    }

    MonoText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: field.label
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: valueText.implicitWidth + 8
        height: valueText.implicitHeight + 4
        color: Mono.background
        border.color: Mono.foreground
        border.width: field.current ? 1 : 0
        MonoText {
            id: valueText
            anchors.centerIn: parent
            text: field.text
        }
    }
}
