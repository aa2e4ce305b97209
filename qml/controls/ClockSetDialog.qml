import QtQuick 2.15
import Tavo 1.0

// Says what OK on a clock page has set and, where network time was on, that setting the clock has
// switched it off. OK or Escape closes it; the page leaves then.
PanelDialog {
    id: dialog
    buttons: [qsTr("OK") + TavoServer.localeManager.emptyString]
    onButtonPressed: close()

    function confirm(done, networkTimeWasOn) {
        text = done + (networkTimeWasOn ? "\n" + qsTr("Network time is switched off.") : "")
        open()
    }
}
