import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0

// The frame of every editor: the edited value lives in the page until OK stores it through the
// decorator; Escape leaves without storing. An editor gives read() (the decorator's content as
// the page edits it), write(value) (the page's value into the decorator) and may give same().
Page {
    id: page
    // The menu state chart of the main window.
    property QtObject chart
    // The storage model's element model: it owns the decorator for as long as the page needs it.
    property QtObject elementModel
    // The menu decorator of the edited parameter.
    property QtObject decorator
    // The value as the operator has set it so far.
    property var edited
    readonly property bool inMenu: true
    title: (decorator ? decorator.label : "") + TavoServer.localeManager.emptyString
    focus: true

    Component.onCompleted: page.reload()

    function reload() {
        if (decorator)
            edited = page.read()
    }

    function same(a, b) {
        return a === b
    }

    // Stores the value and closes. The write is taken when the content changed or already reads as
    // the edited value; otherwise (refused, or a step too small for the stored unit) the page
    // stays open on the stored value.
    function store() {
        if (!decorator || page.same(edited, page.read())) {
            leave()
            return
        }
        let changed = false
        const mark = function () { changed = true }
        decorator.contentChanged.connect(mark)
        page.write(edited)
        decorator.contentChanged.disconnect(mark)
        if (changed || page.same(edited, page.read())) {
            console.debug(Logger.editors, "Stored", decorator.label)
            leave()
        } else {
            console.warn(Logger.editors, "Value refused:", decorator.label)
            reload()
        }
    }

    function leave() {
        chart.submitEvent("showPrevious")
    }

    Keys.onReturnPressed: store()
    Keys.onEscapePressed: leave()
}
