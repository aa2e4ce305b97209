import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import "../controls"

// The coils, fans or sensors that a level is shown for; OK opens the chosen one's page. Only the
// I/O modules' list is offered without an instance: it then says that no module was found.
Page {
    id: page
    property QtObject chart
    // The level's list of instances.
    property QtObject instances
    // The level whose instances these are, for the title.
    property var level
    readonly property bool inMenu: true
    readonly property alias list: list
    readonly property alias noInstance: noInstance
    title: TavoServer.menuProxyModel.sourceModel.getMenuLabel(level) + TavoServer.localeManager.emptyString
    focus: true

    KeyList {
        id: list
        anchors.fill: parent
        model: page.instances
        followsEncoder: true
        delegate: TextRow {
            width: list.width
            text: model.name
            current: ListView.isCurrentItem
            property int level: model.level
            property int subidx: model.subidx
        }
        Keys.onReturnPressed: {
            if (list.currentItem)
                page.chart.submitEvent("showNavigation",
                    {"buffer": {"level": list.currentItem.level, "subidx": list.currentItem.subidx}})
        }
        Keys.onEscapePressed: page.chart.submitEvent("showPrevious")
    }
    MonoText {
        id: noInstance
        anchors.centerIn: parent
        width: parent.width - 6
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: list.count === 0
        text: qsTr("No I/O module found") + TavoServer.localeManager.emptyString
    }
}
