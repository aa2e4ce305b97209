import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0

// The wizard's key hints below a page: Left goes back, Right goes on.
Rectangle {
    property alias backSymbol: back.text
    property alias forwardSymbol: forward.text
    height: Config.rowHeight
    color: Mono.background

    Rectangle {
        width: parent.width
        height: 1
        color: Mono.foreground
    }
    MonoText {
        id: back
        anchors.left: parent.left
        anchors.leftMargin: 3
        anchors.verticalCenter: parent.verticalCenter
        font.bold: true
    }
    MonoText {
        id: forward
        anchors.right: parent.right
        anchors.rightMargin: 3
        anchors.verticalCenter: parent.verticalCenter
        font.bold: true
    }
}
