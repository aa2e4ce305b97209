import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo.Controls 1.0

// Stands for a level's own page until that page exists; Escape goes back.
Page {
    id: page
    property QtObject chart
    // The file of the level's own page.
    property string qmlPage
    readonly property bool inMenu: true
    title: qmlPage
    focus: true

    MonoText {
        anchors.centerIn: parent
        text: qsTr("Not available yet") + TavoServer.localeManager.emptyString
    }
    Keys.onEscapePressed: chart.submitEvent("showPrevious")
}
