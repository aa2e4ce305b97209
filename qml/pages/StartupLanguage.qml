import QtQuick 2.15
import Tavo 1.0
import "../controls"
import "../controls/Startup.js" as Startup

// The wizard's first page: the language the commissioning is done in, which the unit keeps
// after it. The list opens on the unit's language and follows the encoder; only OK goes on.
WizardPage {
    id: page
    readonly property QtObject decorator: TavoServer.localeManager.languageParamDecorator
    readonly property alias list: list
    title: qsTr("Language") + TavoServer.localeManager.emptyString
    hasBackward: false
    forwardSymbol: "OK"

    readonly property alias loadedNotice: loadedNotice

    // After a parameter-set load the wizard is back for the fans alone: the page says so first,
    // or the operator would take the unit for reset.
    Component.onCompleted: {
        const row = decorator.model.findRow(decorator.content)
        if (row !== undefined && row !== null)
            list.currentIndex = row
        if (TavoServer.systemStartup.startupPostProcess === StartupPostProcess.Fans) {
            loadedNotice.show(qsTr("A parameter set was loaded. Its settings are kept; the fans still need commissioning.")
                              + TavoServer.localeManager.emptyString)
            // How a test of the running program knows that OK first closes the notice.
            console.debug(Logger.menuPages, "Notice:", loadedNotice.text)
        }
    }

    WizardDialog {
        id: loadedNotice
        title: qsTr("Parameter set loaded") + TavoServer.localeManager.emptyString
        // Shown as the page is built, before the page had the focus to give back.
        onVisibleChanged: if (!visible) list.forceActiveFocus()
    }

    KeyList {
        id: list
        anchors.fill: parent
        followsEncoder: true
        model: page.decorator.model
        delegate: TextRow {
            width: list.width
            text: model.name
            current: ListView.isCurrentItem
            property int value: model.value
        }
    }

    function forward() {
        if (!list.currentItem)
            return
        decorator.content = list.currentItem.value
        TavoServer.localeManager.languageChanged()
        chart.submitEvent("startup.forward", Startup.stepData(TavoServer.systemStartup))
    }
}
