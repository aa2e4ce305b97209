import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import "../controls"

// Sets the system date: the fields start at today, OK sets the clock and a dialog says what was set
// before the page goes back. Escape goes back without a change.
Page {
    id: page
    property QtObject chart
    // Back to where the page was opened from: the menu's previous page, or the wizard's page.
    property var leave: function() { chart.submitEvent("showPrevious") }
    readonly property bool inMenu: true
    readonly property QtObject clock: TavoServer.clock
    readonly property alias confirmation: confirmation
    title: qsTr("System date") + TavoServer.localeManager.emptyString
    focus: true

    ClockFields {
        id: fields
        anchors.centerIn: parent
        ClockField {
            id: day
            label: qsTr("Day") + TavoServer.localeManager.emptyString
            from: 1
            to: page.clock.getDaysInMonth(page.dateOf(year.value, month.value, 1))
        }
        ClockField {
            id: month
            label: qsTr("Month") + TavoServer.localeManager.emptyString
            from: 1
            to: 12
        }
        ClockField {
            id: year
            label: qsTr("Year") + TavoServer.localeManager.emptyString
            from: 2000
            to: 2099
        }
    }
    MonoText {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("OK: set date") + TavoServer.localeManager.emptyString
    }

    Component.onCompleted: {
        year.value = clock.currentYear
        month.value = clock.currentMonth
        day.value = clock.currentDay
    }

    // At noon, so that no time zone moves the date to another day.
    function dateOf(y, m, d) {
        return new Date(y, m - 1, d, 12)
    }

    ClockSetDialog {
        id: confirmation
        title: page.title
        onClosed: page.leave()
    }

    Keys.onReturnPressed: {
        const networkTimeWasOn = clock.isNtpOn()
        const date = dateOf(year.value, month.value, day.value)
        clock.setDate(date)
        confirmation.confirm(qsTr("The date is set to %1.").arg(date.toLocaleDateString(Qt.locale(), Locale.ShortFormat)),
                             networkTimeWasOn)
    }
    Keys.onEscapePressed: leave()
}
