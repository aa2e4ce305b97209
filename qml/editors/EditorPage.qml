import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import "../controls"

// The frame of every editor: the edited value lives in the page until OK stores it through the
// decorator; Escape leaves without storing. An editor gives read() (the decorator's content as
// the page edits it), write(value) (the page's value into the decorator) and may give same() and
// refusal(value). A value the unit cannot run with is refused with a message; nothing is stored.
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
    // The row's name, which may name its coil beside the decorator's label.
    title: (elementModel ? elementModel.name : "") + TavoServer.localeManager.emptyString
    focus: true

    Component.onCompleted: page.reload()

    function reload() {
        if (decorator)
            edited = page.read()
    }

    function same(a, b) {
        return a === b
    }

    // The parameter class of the edited data point.
    readonly property int paramClass: elementModel && elementModel.element.isDataPoint ? Number(elementModel.element.elementId) : -1

    // Why the unit cannot run with the value, empty when it can. The fan count keeps the wizard's rule.
    function refusal(value) {
        const startup = TavoServer.systemStartup
        if (paramClass === ParamClass.FanCount && startup && !startup.fanCountAccepted(value))
            return startup.fanCountRefusal()
        return ""
    }

    // Stores the value and closes. The write is taken when the content changed or already reads as
    // the edited value; otherwise (refused, or a step too small for the stored unit) the page
    // stays open on the stored value.
    function store() {
        if (!decorator || page.same(edited, page.read())) {
            leave()
            return
        }
        const refused = page.refusal(edited)
        if (refused) {
            console.debug(Logger.editors, "Refused:", refused)
            refusalDialog.text = refused
            refusalDialog.open()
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

    // The refused value stays on the page, to be changed or left with Escape.
    PanelDialog {
        id: refusalDialog
        objectName: "refusal"
        title: page.title
        buttons: [qsTr("OK") + TavoServer.localeManager.emptyString]
        onButtonPressed: close()
        onClosed: page.forceActiveFocus()
    }
}
