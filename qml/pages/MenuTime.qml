import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import "../controls"

// Sets the system time on the dial of the language's time format: the fields start at the current
// time, OK sets the clock and goes back, Escape goes back without a change.
Page {
    id: page
    property QtObject chart
    // Back to where the page was opened from: the menu's previous page, or the wizard's page.
    property var leave: function() { chart.submitEvent("showPrevious") }
    readonly property bool inMenu: true
    readonly property QtObject clock: TavoServer.clock
    readonly property bool amPm: clock.isAmPm
    title: qsTr("System time") + TavoServer.localeManager.emptyString
    focus: true

    ClockFields {
        id: fields
        anchors.centerIn: parent
        ClockField {
            id: hour
            label: qsTr("Hour") + TavoServer.localeManager.emptyString
            // As a 12-hour dial shows it: 9, not 09.
            padded: !page.amPm
            from: page.amPm ? 1 : 0
            to: page.amPm ? 12 : 23
        }
        ClockField {
            id: minute
            label: qsTr("Minute") + TavoServer.localeManager.emptyString
            from: 0
            to: 59
        }
        ClockField {
            id: second
            label: qsTr("Second") + TavoServer.localeManager.emptyString
            from: 0
            to: 59
        }
        ClockField {
            id: pm
            visible: page.amPm
            label: " "
            from: 0
            to: 1
            text: value ? Qt.locale().pmText : Qt.locale().amText
        }
    }
    MonoText {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("OK: set time") + TavoServer.localeManager.emptyString
    }

    Component.onCompleted: {
        hour.value = amPm ? clock.currentAmPmHour : clock.currentHour
        minute.value = clock.currentMinute
        second.value = clock.currentSecond
        pm.value = clock.currentIsPm ? 1 : 0
    }

    // 12 AM is midnight, 12 PM noon.
    function hourOfDay() {
        return amPm ? hour.value % 12 + (pm.value ? 12 : 0) : hour.value
    }

    Keys.onReturnPressed: {
        const today = new Date()
        today.setHours(hourOfDay(), minute.value, second.value, 0)
        clock.setTime(today)
        leave()
    }
    Keys.onEscapePressed: leave()
}
