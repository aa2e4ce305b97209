import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import "../controls"

// A level's own page that talks with the operator one dialog at a time; when its dialogs end, the
// menu list it was opened from comes back.
Page {
    id: page
    // The menu state chart of the main window.
    property QtObject chart
    // The menu level that opens the page.
    property int level
    readonly property bool inMenu: true
    readonly property alias flow: flow
    // The level's own title, which the page shows unless it names something more telling.
    readonly property string levelTitle: TavoServer.menuProxyModel.sourceModel.getMenuLabel(level)
        + TavoServer.localeManager.emptyString
    title: levelTitle
    focus: true

    DialogFlow {
        id: flow
        anchors.fill: parent
        focus: true
        onFinished: page.chart.submitEvent("showPrevious")
    }
}
