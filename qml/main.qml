import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtScxml 5.15
import Tavo 1.0
import Tavo.Controls 1.0
import "controls"
import "editors/Editors.js" as Editors
import "controls/Startup.js" as Startup

// The operator panel's window: the menu state chart decides which pages show, the pages send it
// their wishes as events.
Window {
    id: root
    visible: true
    width: Config.displayWidth
    height: Config.displayHeight
    color: "white"
    title: "tavo"

    // Tests shorten the version page; the program keeps the configured time.
    property alias versionPageInterval: versionTimer.interval
    readonly property alias menuStateMachine: menuStateMachine
    readonly property alias pageStack: pageStack
    readonly property bool commissioned: TavoServer.systemStartup.startupReallyDone

    MenuStateChart {
        id: menuStateMachine
        running: true
    }

    EventConnection {
        stateMachine: menuStateMachine
        events: ["startStartup", "showPrevious", "showEditor", "showRegular", "showNavigation", "showInfo"]
        onOccurred: root.handleEvent(event.name, event.data)
    }

    Timer {
        id: versionTimer
        interval: Config.versionPageInterval
        running: menuStateMachine.version
        onTriggered: menuStateMachine.submitEvent(root.commissioned ? "showRegular" : "startStartup")
    }

    // Commissioning undone or finished while the program runs; the version page decides by itself.
    onCommissionedChanged: {
        if (!commissioned && !menuStateMachine.version && !menuStateMachine.startup)
            menuStateMachine.submitEvent("startStartup")
        else if (commissioned && menuStateMachine.startup)
            menuStateMachine.submitEvent("showRegular")
    }

    function handleEvent(name, data) {
        console.debug(Logger.mainWindow, "Event", name)
        switch (name) {
        case "startStartup":
            // The wizard's pages follow its states.
            break
        case "showRegular":
        case "showInfo":
            showHome()
            break
        case "showNavigation":
            showNavigation(data.buffer)
            break
        case "showEditor":
            showEditor(data.buffer)
            break
        case "showPrevious":
            NaviStack.pop(pageStack)
            break
        }
    }

    // The wizard's states, each with its page of the same name; the transient last one commits.
    readonly property var startupStates: ["startupLanguage", "startupAgreement", "startupMode", "startupParamSetLoad",
        "startupDateTime", "startupSystem", "startupHydroPad", "startupFans", "startupFanScan", "startupHeatExchanger",
        "startupDone"]

    Component.onCompleted: {
        startupStates.forEach(state => menuStateMachine[state + "Changed"].connect(active => {
            if (active)
                showStartupPage(state)
        }))
        menuStateMachine.startupFinalChanged.connect(active => {
            if (active)
                Startup.finish(TavoServer.systemStartup)
        })
    }

    function showStartupPage(state) {
        const file = Qt.resolvedUrl("pages/" + state.charAt(0).toUpperCase() + state.slice(1) + ".qml")
        NaviStack.replaceAll(pageStack, Logger.mainWindow, file, {"chart": menuStateMachine})
    }

    // Each return to the home screen starts the carousel again at its first page.
    function showHome() {
        TavoServer.menuProxyModel.sourceModel.homeMenuManager.initFirstVisiblePage()
        NaviStack.replaceAll(pageStack, Logger.mainWindow, Qt.resolvedUrl("pages/MenuHome.qml"), {"chart": menuStateMachine})
    }

    // A menu list; from the status page the menu starts afresh, within the menu each list stacks on
    // the page it was opened from.
    function showNavigation(buffer) {
        const file = Qt.resolvedUrl("pages/MenuListPage.qml")
        const properties = {"chart": menuStateMachine, "menuPosition": buffer}
        const page = pageStack.currentItem && pageStack.currentItem.inMenu
            ? NaviStack.push(pageStack, Logger.mainWindow, file, properties)
            : NaviStack.replaceAll(pageStack, Logger.mainWindow, file, properties)
        // An entry of the list opened at once, as the messages window opens the event log.
        if (buffer.open !== undefined)
            page.openEntry(buffer.open)
    }

    // The editor of the element stacks on the page it was opened from and closes with "showPrevious".
    function showEditor(element) {
        const editor = Editors.pageFor(TavoServer.menuProxyModel.sourceModel, element)
        if (editor)
            NaviStack.push(pageStack, Logger.mainWindow, Qt.resolvedUrl("editors/" + editor.file),
                           Object.assign({"chart": menuStateMachine}, editor.properties))
    }

    FocusScope {
        id: content
        anchors.fill: parent
        focus: true

        TitleBar {
            id: titleBar
            width: parent.width
            text: pageStack.currentItem && pageStack.currentItem.title !== undefined ? pageStack.currentItem.title : ""
            symbol: pageStack.currentItem && pageStack.currentItem.titleSymbol !== undefined ? pageStack.currentItem.titleSymbol : ""
            visible: !menuStateMachine.version
        }

        StackView {
            id: pageStack
            anchors.top: titleBar.visible ? titleBar.bottom : parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            focus: true
            initialItem: "pages/VersionPage.qml"
        }

        // Home went down on a menu page and no OK-hold came with it: its release leads home.
        property bool homePending: false

        // Reached by every key release that the pages leave: the operator is at the panel.
        Keys.onReleased: {
            if (!menuStateMachine.regular)
                return
            if (event.key === Qt.Key_Home && homePending) {
                homePending = false
                menuStateMachine.submitEvent("showInfo")
            }
            TavoServer.securityManager.passwordProtection.onUserInputChanged()
            TavoServer.menuProxyModel.sourceModel.systemMessagesManager.onUserInputChanged()
        }
        Keys.onPressed: {
            const page = pageStack.currentItem
            if (event.key === Qt.Key_Home && menuStateMachine.regular && page && page.inMenu) {
                homePending = true
                event.accepted = true
            } else if (event.key === Qt.Key_Menu) {
                homePending = false
            } else if (event.key === Qt.Key_I && (event.modifiers & Qt.ControlModifier)) {
                // A keyboard aid, the panel has no such key: shows the hidden entries instead of the visible.
                TavoServer.menuProxyModel.filterInverse = !TavoServer.menuProxyModel.filterInverse
                event.accepted = true
            }
        }
    }
}
