import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0
import "../controls"

// The event log: running events first (marked "*") with the time they started, then the finished
// ones, the last to end first, with the time they ended (the date before today). OK shows the
// chosen event in full and back, Up and Down step through the events in either view.
Page {
    id: page
    property QtObject chart
    readonly property bool inMenu: true
    readonly property alias list: list
    property bool detail: false
    readonly property QtObject event: list.currentItem ? list.currentItem.event : null
    // Which of how many events the list or the details show.
    title: (list.count > 0 ? qsTr("Events %1/%2").arg(list.currentIndex + 1).arg(list.count) : qsTr("Events"))
           + TavoServer.localeManager.emptyString
    focus: true

    KeyList {
        id: list
        anchors.fill: parent
        visible: !page.detail
        model: TavoServer.dataStore.eventManager
        followsEncoder: true
        delegate: TextRow {
            id: row
            width: list.width
            value: page.listText(event.isLasting && !event.isActive ? event.stop : event.start)
            // Events of one kind differ at the end of their names ("... resistance high", "... low")
            // and in the number of their source ("Analog input 3 ..."): both stay.
            text: page.cutToFit((event.isActive ? "* " : "") + event.message, width - 9 - page.textWidth(value))
            textElide: Text.ElideMiddle
            current: ListView.isCurrentItem
            property QtObject event: model.event
        }
    }
    MonoText {
        anchors.centerIn: parent
        visible: list.count === 0
        text: qsTr("No events.") + TavoServer.localeManager.emptyString
    }
    Column {
        anchors.fill: parent
        anchors.margins: 3
        visible: page.detail && page.event
        spacing: 2
        MonoText {
            text: page.event ? page.event.eventClass.level.localeString : ""
            font.bold: true
        }
        MonoText {
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 3
            text: page.event ? page.event.message : ""
        }
        MonoText {
            text: (page.event ? qsTr("Start: %1").arg(page.shortText(page.event.start)) : "")
                  + TavoServer.localeManager.emptyString
        }
        MonoText {
            visible: page.event && page.event.isLasting
            text: (page.event && page.event.isActive ? qsTr("Still active.")
                                                     : qsTr("End: %1").arg(page.event ? page.shortText(page.event.stop) : ""))
                  + TavoServer.localeManager.emptyString
        }
    }

    FontMetrics {
        id: metrics
        font: Mono.font
    }

    function textWidth(text) {
        return metrics.advanceWidth(text)
    }

    // A message too long for the room is cut in its middle after its first number, so that the
    // number and as much of the end as fits stay. A kind in brackets before any number ("External
    // device (THD filter): ...") stays with all that follows it, the words before it give way.
    // Without either the row's own middle cut does.
    function cutToFit(text, room) {
        if (textWidth(text) <= room)
            return text
        const kind = /\s*[(\uff08][^)\uff09]*[)\uff09]/.exec(text)
        const number = /\d+/.exec(text)
        if (kind && (!number || kind.index < number.index))
            return cutBefore(text, kind.index, room)
        if (!number)
            return text
        const head = text.substring(0, number.index + number[0].length) + " \u2026"
        let shortest = number.index + number[0].length
        let longest = text.length
        // The longest end that fits beside the head.
        while (shortest < longest) {
            const middle = Math.floor((shortest + longest) / 2)
            if (textWidth(head + " " + text.substring(middle)) <= room)
                longest = middle
            else
                shortest = middle + 1
        }
        // The end from a whole word on.
        const wordStart = text.charAt(shortest - 1) === " " ? shortest : text.indexOf(" ", shortest) + 1
        return wordStart > 0 && wordStart < text.length ? head + " " + text.substring(wordStart) : text
    }

    // The text before `from` shortened from its end until the rest fits whole beside it.
    function cutBefore(text, from, room) {
        const rest = text.substring(from)
        let lead = text.substring(0, from)
        while (lead.length > 1 && textWidth(lead + "\u2026" + rest) > room)
            lead = lead.substring(0, lead.length - 1)
        return textWidth(lead + "\u2026" + rest) <= room ? lead.trim() + "\u2026" + rest : text
    }

    function shortText(dateTime) {
        return dateTime.toLocaleString(Qt.locale(), Locale.ShortFormat)
    }

    // In the list the time of today's events and the date of older ones, so that the name keeps
    // more room. The details give both.
    function listText(dateTime) {
        const today = new Date()
        return dateTime.toDateString() === today.toDateString()
            ? dateTime.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
            : dateTime.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
    }

    Keys.onReturnPressed: detail = !detail && event !== null
    Keys.onEscapePressed: {
        if (detail)
            detail = false
        else
            chart.submitEvent("showPrevious")
    }
}
