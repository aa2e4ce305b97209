import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import "../controls"

// The software slots, one per screen: Right and Left step through them, OK shows the slot's
// version as well and hides it again, Escape hides it or goes back; without slots the page says
// so. The running slot is the one whose name the update service reports as booted.
Page {
    id: page
    property QtObject chart
    readonly property bool inMenu: true
    readonly property alias slotList: slotList
    readonly property alias noSlots: noSlots
    property bool detail: false
    // Asked once: the service's answer is fixed for the pass.
    readonly property string bootname: TavoServer.rauc.currentBootname
    title: qsTr("System Slots") + TavoServer.localeManager.emptyString
    focus: true

    ListView {
        id: slotList
        anchors.fill: parent
        anchors.bottomMargin: position.height
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
        clip: true
        focus: true
        model: TavoServer.dataStore.systemManager.systemSlotInfoModel
        delegate: Item {
            readonly property QtObject slotInfo: model.systemSlotInfo
            readonly property string versionText: qsTr("Version: %1").arg(slotInfo.semVer.asString)
            readonly property string statusText: slotInfo.name === page.bootname ? qsTr("System active.")
                                                                                  : qsTr("System inactive.")
            width: slotList.width
            height: slotList.height
            Column {
                anchors.centerIn: parent
                spacing: 4
                MonoText {
                    text: qsTr("Slot name: %1").arg(slotInfo.name) + TavoServer.localeManager.emptyString
                }
                MonoText {
                    visible: page.detail
                    text: versionText
                }
                MonoText {
                    text: statusText
                }
            }
        }
        Keys.onLeftPressed: decrementCurrentIndex()
        Keys.onRightPressed: incrementCurrentIndex()
    }
    MonoText {
        id: noSlots
        anchors.centerIn: parent
        width: parent.width - 6
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: slotList.count === 0
        text: qsTr("No software slot known.") + TavoServer.localeManager.emptyString
    }
    MonoText {
        id: position
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: slotList.count > 0 ? "< %1/%2 >".arg(slotList.currentIndex + 1).arg(slotList.count) : ""
    }

    Keys.onReturnPressed: detail = !detail
    Keys.onEscapePressed: {
        if (detail)
            detail = false
        else
            chart.submitEvent("showPrevious")
    }
}
