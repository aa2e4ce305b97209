import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import "../controls"

// The coils, fans or sensors that a level is shown for; OK opens the chosen one's page. Offered
// without an instance, a list says what is missing: the I/O modules' that no module was found, a
// list of the service menu's sensors how to add the first.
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
    readonly property bool sensorsToAdd: [MenuLevel.ConfigTempSensor, MenuLevel.ConfigPressSensor,
        MenuLevel.ConfigTempSpSignal, MenuLevel.ConfigPressSpSignal, MenuLevel.ConfigFanCvSignal,
        MenuLevel.ConfigTempSpOffsetSignal, MenuLevel.ConfigPressSpOffsetSignal, MenuLevel.ConfigHumiditySensor,
        MenuLevel.ConfigConductivitySensor].indexOf(Number(level)) >= 0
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
        text: (Number(page.level) === MenuLevel.StatusTxio ? qsTr("No I/O module found")
               : page.sensorsToAdd ? qsTr("None configured yet. To add one, hold OK on this entry in the list before.")
               : qsTr("None configured.")) + TavoServer.localeManager.emptyString
    }
}
