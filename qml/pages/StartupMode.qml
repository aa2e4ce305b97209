import QtQuick 2.15
import Tavo 1.0
import "../controls"

// Commissioning step by step, or a parameter set loaded from a file instead. The list follows the
// encoder; only OK goes on, with the chosen way.
WizardPage {
    id: page
    readonly property alias list: list
    title: qsTr("Start-up mode") + TavoServer.localeManager.emptyString
    forwardSymbol: "OK"

    KeyList {
        id: list
        anchors.fill: parent
        followsEncoder: true
        model: [qsTr("Continue start-up") + TavoServer.localeManager.emptyString,
                qsTr("Load parameter set") + TavoServer.localeManager.emptyString]
        delegate: TextRow {
            width: list.width
            text: modelData
            current: ListView.isCurrentItem
        }
        Keys.onReturnPressed: {
            if (list.currentIndex === 1)
                page.chart.submitEvent("startup.forwardParam")
            else
                page.forward()
        }
    }
}
