import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0

// The page's title with the time of day, black on white, underlined.
Rectangle {
    id: bar
    property alias text: titleText.text
    // A symbol left of the title, none when empty.
    property alias symbol: symbolImage.source
    height: Config.titleBarHeight
    color: "white"
    // A title too long to share the bar takes the clock's place rather than being cut; beside the
    // clock it keeps a gap, so that the two never read as one.
    readonly property int clockGap: 6
    readonly property bool roomForClock: titleText.x + titleText.implicitWidth + clockGap + clock.implicitWidth
        + clock.anchors.rightMargin <= width
    readonly property alias titleItem: titleText
    readonly property alias clockItem: clock

    Image {
        id: symbolImage
        anchors.left: parent.left
        anchors.leftMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        width: source != "" ? implicitWidth : 0
        smooth: false
    }
    MonoText {
        id: titleText
        anchors.left: symbolImage.right
        anchors.right: clock.left
        anchors.rightMargin: bar.roomForClock ? bar.clockGap : 0
        anchors.leftMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font.bold: true
    }
    MonoText {
        id: clock
        objectName: "titleClock"
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        width: bar.roomForClock ? implicitWidth : 0
        visible: bar.roomForClock
        text: TavoServer.clock.shortTimeString
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "black"
    }
}
