import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import "../controls"

// The unit's date and time, set before the plant is: Up and Down (or the encoder) choose, OK sets
// the chosen one on the menu's own page and comes back here, Right goes on, Left goes back.
WizardPage {
    id: page
    title: qsTr("Date and time") + TavoServer.localeManager.emptyString
    readonly property alias list: list

    KeyList {
        id: list
        anchors.fill: parent
        model: ["MenuDate.qml", "MenuTime.qml"]
        delegate: TextRow {
            readonly property bool isDate: index === 0
            width: list.width
            text: (isDate ? qsTr("Date") : qsTr("Time")) + TavoServer.localeManager.emptyString
            value: isDate ? TavoServer.clock.currentDateTime.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
                            + TavoServer.localeManager.emptyString
                          : TavoServer.clock.shortTimeString
            current: ListView.isCurrentItem
        }
        Keys.onReturnPressed: page.openCurrent()
    }

    function choose(direction) {
        if (direction < 0)
            list.decrementCurrentIndex()
        else
            list.incrementCurrentIndex()
    }

    function openCurrent() {
        const stack = page.StackView.view
        NaviStack.push(stack, Logger.menuPages, Qt.resolvedUrl(list.model[list.currentIndex]),
                       {"chart": chart, "leave": function() { NaviStack.pop(stack) }})
    }
}
