import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0
import "../controls"

// A sample of each font the display's style uses, for a look at the panel; nothing is chosen here.
Page {
    id: page
    property QtObject chart
    readonly property bool inMenu: true
    readonly property alias list: list
    title: qsTr("Display font") + TavoServer.localeManager.emptyString
    focus: true

    KeyList {
        id: list
        anchors.fill: parent
        followsEncoder: true
        model: [
            {"text": qsTr("Regular"), "bold": false},
            {"text": qsTr("Bold"), "bold": true}
        ]
        delegate: Rectangle {
            readonly property string text: modelData.text
            width: list.width
            height: column.implicitHeight + 6
            color: Mono.background
            border.color: Mono.foreground
            border.width: ListView.isCurrentItem ? 1 : 0
            Column {
                id: column
                x: 3
                y: 3
                MonoText {
                    font.bold: modelData.bold
                    text: "%1, %2 px, %3".arg(Config.fontFamily).arg(Mono.font.pixelSize).arg(modelData.text)
                }
                MonoText {
                    font.bold: modelData.bold
                    text: "AaBbCcXxYyZz 0123456789"
                }
                MonoText {
                    font.bold: modelData.bold
                    text: "ÄÖÜäöüß °C % m³/h ±<>"
                }
            }
        }
    }
    Keys.onEscapePressed: chart.submitEvent("showPrevious")
}
