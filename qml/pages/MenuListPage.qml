import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import "../controls"

// The entries of one menu page. The storage model holds one page at a time: each list puts its own
// position back when it comes to the top of the stack again.
Page {
    id: page
    // The menu state chart of the main window.
    property QtObject chart
    // The page's {"level", "subidx"}.
    property var menuPosition
    readonly property bool inMenu: true
    readonly property QtObject storageModel: TavoServer.menuProxyModel.sourceModel
    readonly property alias list: list
    readonly property alias contextMenu: contextMenu
    // The encoder moves the selection; a page that takes Left and Right for itself turns it off.
    property bool followsEncoder: true
    // The label follows the position; the empty string re-reads it when the language changes.
    title: storageModel.menuLabel + TavoServer.localeManager.emptyString
    focus: true

    // The selected entry by what it is, not by its row: rows may come or go above it while the
    // page is covered by another (the storage model holds one page at a time) or while it shows.
    property string selectedKey: ""
    readonly property bool active: StackView.status === StackView.Active
    // The shared model is between its "about to change" and its "changed".
    property bool modelChanging: false

    StackView.onActivating: {
        storageModel.menuPosition = menuPosition
        selectSelectedKey()
        console.debug(Logger.menuPages, "Level", menuPosition.level)
    }
    onActiveChanged: if (active) rememberSelection()

    // By the instance too: a page may list one setting of several coils, fan rows or pages.
    function keyAt(row) {
        const model = list.model
        const element = model.data(model.index(row, 0), MenuStorageModel.ElementRole)
        return element ? element.key : ""
    }

    // The shared model holds this page's entries, not those of a page opening on top.
    function holdsOwnEntries() {
        const shown = storageModel.menuPosition
        return Number(shown.level) === Number(menuPosition.level)
            && Number(shown.subidx) === Number(menuPosition.subidx || 0)
    }

    function rememberSelection() {
        if (active && !modelChanging && holdsOwnEntries())
            selectedKey = keyAt(list.currentIndex)
    }

    // The remembered entry selected again; when it is gone, the row nearest to where it was.
    function selectSelectedKey() {
        const rows = list.model.rowCount()
        for (let row = 0; row < rows && selectedKey !== ""; ++row) {
            if (keyAt(row) === selectedKey) {
                list.currentIndex = row
                return
            }
        }
        list.currentIndex = Math.min(Math.max(list.currentIndex, 0), rows - 1)
    }

    Connections {
        target: TavoServer.menuProxyModel
        enabled: page.active
        function onLayoutAboutToBeChanged() { page.modelChanging = true }
        function onModelAboutToBeReset() { page.modelChanging = true }
        function onLayoutChanged() { page.modelChanged() }
        function onModelReset() { page.modelChanged() }
    }

    function modelChanged() {
        modelChanging = false
        if (holdsOwnEntries())
            selectSelectedKey()
    }

    // A port's network settings are stored at once but applied by the connection manager only.
    readonly property bool storedOnly: [MenuLevel.ServiceNetworkIp4ForEth, MenuLevel.ServiceNetworkIp6ForEth,
        MenuLevel.ServiceNetworkIp4ManualForEth, MenuLevel.ServiceNetworkIp6ManualForEth].indexOf(Number(menuPosition.level)) >= 0
        && !TavoServer.connmanManager.connected
    readonly property alias storedOnlyNotice: storedOnlyNotice

    KeyList {
        id: list
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        // Whole rows above a notice.
        height: storedOnlyNotice.visible
            ? Math.floor((parent.height - storedOnlyNotice.height - 6) / Config.rowHeight) * Config.rowHeight
            : parent.height
        model: TavoServer.menuProxyModel
        followsEncoder: page.followsEncoder
        onCurrentIndexChanged: page.rememberSelection()
        delegate: MenuRow {
            width: list.width
            element: model.element
            isMenuLevel: model.isMenuLevel
            current: ListView.isCurrentItem
            property var rowModel: model
        }
        Keys.onReturnPressed: page.open(list.currentItem)
        Keys.onEscapePressed: page.leave()
        // Menu alone; with Home or Escape held the key means something else.
        Keys.onPressed: {
            if (event.key === Qt.Key_Menu && event.modifiers === Qt.NoModifier && list.currentItem) {
                contextMenu.open(list.currentItem.element)
                event.accepted = true
            }
        }
    }

    MonoText {
        id: storedOnlyNotice
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 3
        visible: page.storedOnly
        wrapMode: Text.WordWrap
        text: qsTr("Stored, not applied: the connection manager is not running.") + TavoServer.localeManager.emptyString
    }

    ContextMenu {
        id: contextMenu
        anchors.fill: parent
        onVisibleChanged: if (!visible) list.forceActiveFocus()
        onActionDone: page.actionDone(actionId, result)
    }

    // Pages built on this list may lead elsewhere.
    function leave() {
        chart.submitEvent(page.StackView.index > 0 ? "showPrevious" : "showInfo")
    }

    // A sensor just added: its configuration page follows at once.
    function actionDone(actionId, result) {
        if (actionId === ContextMenuModel.AddSensor && result >= 0)
            chart.submitEvent("showNavigation", {"buffer": {"level": contextMenu.model.menuElement.elementId, "subidx": result}})
    }

    function open(row) {
        if (!row)
            return
        const entry = row.rowModel
        if (entry.isMenuLevel) {
            openLevel(entry)
        } else if (entry.isReadingMode) {
            console.debug(Logger.menuPages, "Reading mode: not edited")
        } else {
            chart.submitEvent("showEditor", {"buffer": entry.element})
        }
    }

    // Opens the entry of that level as OK on its row would; false when the page has no such row.
    function openEntry(level) {
        list.forceLayout()
        for (let row = 0; row < list.count; ++row) {
            list.currentIndex = row
            const item = list.currentItem
            if (item && item.isMenuLevel && Number(item.element.elementId) === level) {
                open(item)
                return true
            }
        }
        list.currentIndex = 0
        return false
    }

    // Lists of instances and a level's own page stack here directly: the chart's events carry
    // plain values only, no models. Below the page of one coil or fan, a level of the same kind
    // opens for that instance, not through the list of all.
    function openLevel(entry) {
        const stack = page.StackView.view
        const level = entry.element.elementId
        if (entry.levelModel && storageModel.getMenuSize(menuPosition.level) > 1) {
            chart.submitEvent("showNavigation", {"buffer": {"level": level, "subidx": menuPosition.subidx}})
        } else if (entry.levelModel) {
            NaviStack.push(stack, Logger.menuPages, Qt.resolvedUrl("InstanceListPage.qml"),
                           {"chart": chart, "instances": entry.levelModel.proxyModel, "level": level})
        } else if (entry.hasQmlPage) {
            NaviStack.push(stack, Logger.menuPages, Qt.resolvedUrl(entry.qmlPage), {"chart": chart})
        } else if (entry.hasMenuElements > 0) {
            chart.submitEvent("showNavigation", {"buffer": {"level": level, "subidx": 0}})
        } else {
            console.debug(Logger.menuPages, "Level without entries:", level)
        }
    }
}
