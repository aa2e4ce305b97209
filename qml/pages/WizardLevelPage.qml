import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import "../controls"
import "../controls/Encoder.js" as Encoder
import "../controls/Startup.js" as Startup

// A start-up level of the menu as a wizard page: Right steps to the next element and from the
// last one to the next page, Left steps back and from the first one to the page before, OK edits
// the element. The encoder only moves the cursor, as Up and Down do, and stays at the first and
// the last element. A page may refuse to step on from an element whose value does not fit; a
// dialog says why and the page stays.
MenuListPage {
    id: page
    // The start-up level shown.
    property int level
    // ">" steps on; "!" first says why the element's value does not fit.
    property string forwardSymbol: ">"
    readonly property alias dialog: dialog
    menuPosition: ({"level": level, "subidx": 0})
    // Right and Left step the wizard; the page tells the encoder's steps from them.
    followsEncoder: false
    footer: WizardBar {
        backSymbol: "<"
        forwardSymbol: page.forwardSymbol
    }

    // Overridden by a page: why stepping on from this element is refused now; empty when it is not.
    function refusal(element, row) {
        return ""
    }
    // Overridden by a page: the operator steps on from this element.
    function steppedOn(element) {
    }
    // Overridden by a page: the operator leaves the page forward.
    function completed() {
    }

    // The parameter class of a row's data point; -1 for a row without one.
    function elementAt(row) {
        const model = list.model
        const element = model.data(model.index(row, 0), MenuStorageModel.ElementRole)
        return element && element.isDataPoint ? Number(element.elementId) : -1
    }

    function refuse(row) {
        const text = refusal(elementAt(row), row)
        if (text) {
            console.debug(Logger.menuPages, "Refused:", text)
            dialog.show(text)
        }
        return text !== ""
    }

    function stepForward() {
        const row = list.currentIndex
        if (row >= 0 && refuse(row))
            return
        if (row >= 0)
            steppedOn(elementAt(row))
        // Stepping on may add or remove rows below; the next row is the one after this.
        if (row + 1 < list.count)
            list.currentIndex = row + 1
        else
            finish()
    }

    // Up, Down and the encoder pass elements unchecked, so every row is checked before the page is
    // left.
    function finish() {
        for (let row = 0; row < list.count; ++row) {
            if (refuse(row)) {
                list.currentIndex = row
                return
            }
        }
        completed()
        Startup.forward(chart, TavoServer.systemStartup)
    }

    function stepBackward() {
        if (list.currentIndex > 0)
            list.decrementCurrentIndex()
        else
            leave()
    }

    function leave() {
        Startup.backward(chart, TavoServer.systemStartup)
    }

    // The encoder's step, -1 or +1, moves the cursor and nothing else: no check, no preset, and
    // at either end it stays.
    function choose(direction) {
        if (direction < 0)
            list.decrementCurrentIndex()
        else
            list.incrementCurrentIndex()
    }

    Keys.onRightPressed: Encoder.isStep(event) ? choose(1) : stepForward()
    Keys.onLeftPressed: Encoder.isStep(event) ? choose(-1) : stepBackward()
    Keys.onPressed: {
        if (event.key === Qt.Key_Home) {
            chart.submitEvent("startStartup")
            event.accepted = true
        }
    }

    WizardDialog {
        id: dialog
    }
}
