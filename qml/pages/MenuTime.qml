import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import "../controls"

// Sets the system time on the dial of the language's time format: the fields start at the current
// time and run on with it, so that OK sets the time shown at that moment; a dialog says what was set
// and goes back. Escape goes back without a change.
Page {
    id: page
    property QtObject chart
    // Back to where the page was opened from: the menu's previous page, or the wizard's page.
    property var leave: function() { chart.submitEvent("showPrevious") }
    readonly property bool inMenu: true
    readonly property QtObject clock: TavoServer.clock
    readonly property bool amPm: clock.isAmPm
    readonly property alias confirmation: confirmation
    // The shown time of day as set-time takes it.
    readonly property string shownTime: pad(hourOfDay()) + ":" + pad(minute.value) + ":" + pad(second.value)
    // When the fields last ran on, in milliseconds of the wall clock.
    property double ranOnAt: Date.now()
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

    Timer {
        interval: 200
        repeat: true
        running: !confirmation.visible
        onTriggered: page.runOn()
    }

    ClockSetDialog {
        id: confirmation
        title: page.title
        onClosed: page.leave()
    }

    Component.onCompleted: {
        showSecondOfDay(clock.currentHour * 3600 + clock.currentMinute * 60 + clock.currentSecond)
        ranOnAt = Date.now()
    }

    // 12 AM is midnight, 12 PM noon.
    function hourOfDay() {
        return amPm ? hour.value % 12 + (pm.value ? 12 : 0) : hour.value
    }

    function showSecondOfDay(secondOfDay) {
        const hours = Math.floor(secondOfDay / 3600)
        hour.value = amPm ? (hours % 12 || 12) : hours
        pm.value = hours >= 12 ? 1 : 0
        minute.value = Math.floor(secondOfDay / 60) % 60
        second.value = secondOfDay % 60
    }

    // The whole seconds passed since the last step, added to whatever the fields show.
    function runOn() {
        const passed = Math.floor((Date.now() - ranOnAt) / 1000)
        if (passed <= 0)
            return
        ranOnAt += passed * 1000
        const shown = hourOfDay() * 3600 + minute.value * 60 + second.value
        showSecondOfDay((shown + passed) % 86400)
    }

    function pad(value) {
        return value < 10 ? "0" + value : String(value)
    }

    Keys.onReturnPressed: {
        const networkTimeWasOn = clock.isNtpOn()
        const today = new Date()
        today.setHours(hourOfDay(), minute.value, second.value, 0)
        clock.setTime(today)
        const dial = hour.text + ":" + minute.text + ":" + second.text + (amPm ? " " + pm.text : "")
        confirmation.confirm(qsTr("The time is set to %1.").arg(dial), networkTimeWasOn)
    }
    Keys.onEscapePressed: leave()
}
