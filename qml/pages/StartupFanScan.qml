import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0
import "../controls"
import "../controls/Startup.js" as Startup

// The fans found on the bus, two per screen; Up and Down (and the encoder, which stops at the first
// and the last) move between them, OK opens the chosen fan's settings. "!" instead of ">" advises
// against going on: not every fan answers as set up.
WizardPage {
    id: page
    // Both null while motor management is off.
    readonly property QtObject scanModel: TavoServer.fanDriveStartupModel
    readonly property QtObject validator: TavoServer.fanDriveStartupValidator
    // A fan's settings open on top of this page, as in the menu.
    readonly property bool inMenu: true
    readonly property alias grid: grid
    readonly property alias dialog: dialog
    readonly property alias notice: notice
    title: qsTr("Fan scan") + TavoServer.localeManager.emptyString
    forwardSymbol: !validator || validator.allFansValid ? ">" : "!"

    GridView {
        id: grid
        anchors.fill: parent
        focus: true
        // The rows scrolled away stay under the title and the bar.
        clip: true
        interactive: false
        keyNavigationEnabled: false
        highlightMoveDuration: 0
        cellWidth: width / 2
        cellHeight: height
        model: page.scanModel
        delegate: Rectangle {
            readonly property alias text: cell.text
            width: grid.cellWidth
            height: grid.cellHeight
            color: Mono.background
            border.color: Mono.foreground
            border.width: GridView.isCurrentItem ? 1 : 0
            MonoText {
                id: cell
                anchors.fill: parent
                anchors.margins: 3
                text: qsTr("%1:").arg(model.fanNumber) + "\n" + model.fanStatus + "\n" + model.fanVtNumber
                      + "\n" + model.fanSpeedRpm + TavoServer.localeManager.emptyString
            }
        }
        Keys.onUpPressed: grid.moveCurrentIndexLeft()
        Keys.onDownPressed: grid.moveCurrentIndexRight()
        Keys.onReturnPressed: {
            if (grid.currentIndex >= 0)
                page.chart.submitEvent("showNavigation", {"buffer": {"level": MenuLevel.ConfigEcFan, "subidx": grid.currentIndex}})
        }
    }

    // The model lists every configured fan at once: an empty one means there is nothing to scan.
    MonoText {
        id: notice
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 3
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: grid.count === 0
        text: qsTr("Fan count 0: no fans to scan.") + TavoServer.localeManager.emptyString
    }

    WizardDialog {
        id: dialog
        title: qsTr("Search results") + TavoServer.localeManager.emptyString
        canContinue: true
        onContinued: Startup.forward(page.chart, TavoServer.systemStartup)
    }

    function choose(direction) {
        if (direction < 0)
            grid.moveCurrentIndexLeft()
        else
            grid.moveCurrentIndexRight()
    }

    function forward() {
        if (forwardSymbol === ">")
            Startup.forward(chart, TavoServer.systemStartup)
        else
            dialog.show(searchResults())
    }

    function searchResults() {
        const lines = [[qsTr("Connected"), validator.fansInOperationalState],
                       [qsTr("Compatible"), validator.fansWithCompatibleFanSpec],
                       [qsTr("Missing"), validator.fansNotInOperationalState],
                       [qsTr("Wrong"), validator.fansWithIncompatibleFanSpec],
                       [qsTr("Connecting"), validator.fansInConnectedState]]
        let text = ""
        for (let i = 0; i < lines.length; ++i) {
            const list = lines[i][1] !== "" ? lines[i][1] : qsTr("n/a")
            text += qsTr("%1: %2.%3").arg(lines[i][0]).arg(list).arg(i + 1 < lines.length ? "\n" : "")
        }
        return text
    }
}
