import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0

// A row of a list: a name and, right-aligned, an optional value; the focused row is framed.
// The name gives way first, down to a quarter of the row, before the value is cut: long names
// are cut at the end, long values at the front.
Rectangle {
    id: row
    property alias text: label.text
    property alias value: valueLabel.text
    // Where a name too long is cut: at its end, or in its middle where names differ at their end.
    property alias textElide: label.elide
    property bool current
    height: Config.rowHeight
    color: Mono.background
    border.color: Mono.foreground
    border.width: current ? 1 : 0

    MonoText {
        id: label
        anchors.left: parent.left
        anchors.leftMargin: 3
        anchors.right: valueLabel.left
        anchors.rightMargin: valueLabel.text ? 3 : 0
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
    }
    MonoText {
        id: valueLabel
        anchors.right: parent.right
        anchors.rightMargin: 3
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width - 9 - Math.min(label.implicitWidth, row.width / 4))
        elide: Text.ElideLeft
    }
}
