import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0
import "../controls"

// The home screen: the current home page of the carousel (its title, "<" subtitle ">" and the
// values of its menu level), stepping on by itself. OK opens the main menu; the Menu key asks for
// shutdown, with Alt it opens the expert mode, with Control the password recovery and with Shift
// the messages window.
Page {
    id: page
    // The menu state chart of the main window.
    property QtObject chart
    readonly property QtObject storageModel: TavoServer.menuProxyModel.sourceModel
    readonly property QtObject manager: storageModel.homeMenuManager
    readonly property QtObject homePage: manager ? manager.homeMenuPage : null
    readonly property QtObject messagesManager: storageModel.systemMessagesManager
    readonly property QtObject passwordProtection: TavoServer.securityManager.passwordProtection
    readonly property bool ready: StackView.status === StackView.Active
    readonly property bool dialogOpen: expertDialog.visible || shutdownDialog.visible || messages.visible
    // Set by the operator's stepping: the carousel waits longer, until its next step.
    property bool hold: false
    // The title bar shows the protection symbol instead of the home symbol.
    property bool showProtectionSymbol: false
    readonly property url titleSymbol: !showProtectionSymbol ? "qrc:/images/Home.png"
        : passwordProtection.protectionActive ? "qrc:/images/PasswordProtectionActive.png"
        : "qrc:/images/PasswordProtectionInactive.png"
    readonly property alias carousel: carousel
    readonly property alias list: list
    readonly property alias sliding: slide.running
    readonly property alias expertDialog: expertDialog
    readonly property alias shutdownDialog: shutdownDialog
    readonly property alias messages: messages
    readonly property bool informationAvailable: homePage !== null && list.count > 0
    // The pad service flags, shown as a blinking triangle wherever a home page lists them.
    readonly property var padServiceFlags: [ParamClass.PadServiceMonitorUptimePreWarnActive,
        ParamClass.PadServiceMonitorWettingPreWarnActive, ParamClass.PadServiceMonitorUptimeWarnActive,
        ParamClass.PadServiceMonitorWettingWarnActive]
    // Home went down without the OK-hold: on its release it toggles the hold.
    property bool homePending: false
    // The page's texts are read again when the language changes.
    title: homePage ? homePage.title + TavoServer.localeManager.emptyString : ""
    focus: true

    Component.onCompleted: showMenuLevel()
    StackView.onActivating: showMenuLevel()

    function showMenuLevel() {
        if (homePage)
            storageModel.menuPosition = {"level": homePage.menuLevel, "subidx": homePage.menuLevelSubidx}
    }

    // Right and Left: the operator steps, so the carousel holds.
    function step(forward) {
        hold = true
        if (carousel.running)
            carousel.restart()
        slide.from = forward ? page.width : -page.width
        if (forward)
            manager.nextVisiblePage(false)
        else
            manager.prevVisiblePage()
    }

    function menuKey(modifiers) {
        homePending = false
        if (modifiers & Qt.AltModifier)
            expertDialog.open()
        else if (modifiers & Qt.ControlModifier)
            passwordProtection.enableRecovery()
        else if (modifiers & Qt.ShiftModifier)
            messages.open()
        else
            shutdownDialog.open()
    }

    Connections {
        target: page.manager
        function onPageChanged() {
            page.showMenuLevel()
            slide.restart()
            slide.from = page.width
        }
        function onMenuLevelChanged() {
            page.showMenuLevel()
        }
    }

    // The messages window opens by itself on the home page while messages are active, unless the
    // operator closed it a short while ago or another dialog is open. The page exists only while
    // the home screen is shown.
    function openMessagesWhenDue() {
        const due = ready && !dialogOpen && messagesManager.activeMessageCount > 0
            && !messagesManager.debounceActive && !messagesManager.confirmationActive
        if (due)
            messages.open()
    }

    // Also on coming back from the menu: a period that ran out meanwhile opened nothing.
    onReadyChanged: openMessagesWhenDue()
    Connections {
        target: page.messagesManager
        function onConfirmationActiveChanged() { page.openMessagesWhenDue() }
        function onDebounceActiveChanged() { page.openMessagesWhenDue() }
        function onActiveMessageCountChanged() { page.openMessagesWhenDue() }
    }
    Connections {
        target: messages.list
        function onCountChanged() { page.openMessagesWhenDue() }
    }

    Timer {
        id: carousel
        interval: page.hold ? 900000 : 4000
        repeat: true
        running: page.ready && !page.dialogOpen && !TavoServer.operatorPanel.anyKeyHoldDown
        onIntervalChanged: if (running) restart()
        onTriggered: {
            page.hold = false
            page.manager.nextVisiblePage(true)
        }
    }

    // While a protection level is set: the home symbol for 3 s, then the protection symbol for 1 s.
    Timer {
        id: symbolTimer
        objectName: "symbolTimer"
        interval: page.showProtectionSymbol ? 1000 : 3000
        repeat: true
        running: page.ready && !page.dialogOpen && page.passwordProtection.protectionOn
        onRunningChanged: if (!running) page.showProtectionSymbol = false
        onTriggered: page.showProtectionSymbol = !page.showProtectionSymbol
    }

    Item {
        id: content
        width: page.width
        height: page.height

        Item {
            id: subtitleLine
            width: parent.width
            height: Config.rowHeight
            MonoText {
                anchors.left: parent.left
                anchors.leftMargin: 3
                anchors.verticalCenter: parent.verticalCenter
                text: "<"
            }
            MonoText {
                anchors.centerIn: parent
                width: parent.width - 24
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: page.homePage ? page.homePage.subtitle + TavoServer.localeManager.emptyString : ""
            }
            MonoText {
                anchors.right: parent.right
                anchors.rightMargin: 3
                anchors.verticalCenter: parent.verticalCenter
                text: ">"
            }
        }

        KeyList {
            id: list
            anchors.top: subtitleLine.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            model: page.homePage ? TavoServer.menuProxyModel : null
            visible: page.informationAvailable
            delegate: MenuRow {
                id: row
                readonly property bool padServiceFlag: page.padServiceFlags.indexOf(Number(model.element.elementId)) >= 0
                width: list.width
                element: model.element
                isMenuLevel: model.isMenuLevel
                value: padServiceFlag ? "" : valueText()
                AnimatedImage {
                    anchors.right: parent.right
                    anchors.rightMargin: 3
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.padServiceFlag
                    playing: visible
                    source: visible ? "qrc:/images/IconWarningTriangleAnimation500ms.gif" : ""
                }
            }
        }

        MonoText {
            anchors.top: subtitleLine.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            visible: !page.informationAvailable
            text: qsTr("Information is not available") + TavoServer.localeManager.emptyString
        }
    }

    NumberAnimation {
        id: slide
        target: content
        property: "x"
        from: page.width
        to: 0
        duration: 200
    }

    Keys.onPressed: {
        switch (event.key) {
        case Qt.Key_Return:
        case Qt.Key_Enter:
            chart.submitEvent("showNavigation", {"buffer": {"level": MenuLevel.Main, "subidx": 0}})
            break
        case Qt.Key_Right:
            step(true)
            break
        case Qt.Key_Left:
            step(false)
            break
        case Qt.Key_Home:
            homePending = true
            break
        case Qt.Key_Menu:
            menuKey(event.modifiers)
            break
        default:
            return
        }
        event.accepted = true
    }
    // Released, not pressed: Home held with OK opens the expert mode and leaves the hold as it is.
    Keys.onReleased: {
        if (event.key === Qt.Key_Home && homePending) {
            homePending = false
            hold = !hold
        }
        // Not accepted: the main window counts every release as operator input.
        event.accepted = false
    }

    PanelDialog {
        id: expertDialog
        readonly property QtObject expertMode: TavoServer.securityManager.expertMode
        title: qsTr("Expert mode") + TavoServer.localeManager.emptyString
        // The remaining time comes as minutes and seconds ("14:38").
        readonly property var remaining: expertMode.remainingTime.split(":")
        text: (expertMode.active ? qsTr("Expert mode remaining time: %1 min %2 s").arg(Number(remaining[0])).arg(remaining[1])
                                 : qsTr("Expert mode inactive.")) + TavoServer.localeManager.emptyString
        buttons: [(expertMode.active ? qsTr("Switch off") : qsTr("Switch on")) + TavoServer.localeManager.emptyString,
                  qsTr("Close") + TavoServer.localeManager.emptyString]
        // While expert mode runs, an OK pressed by mistake keeps it: the dialog opens on "Close",
        // and goes there once the mode is switched on.
        initialButton: expertMode.active ? 1 : 0
        onButtonPressed: {
            if (index === 0) {
                expertMode.active = !expertMode.active
                currentButton = initialButton
            } else {
                close()
            }
        }
        onClosed: list.forceActiveFocus()
    }

    PanelDialog {
        id: shutdownDialog
        property bool requested: false
        // Why the last request came to nothing, a Systemd.Failure; -1 for none. The question comes
        // back and names it.
        property int failure: -1
        // login1 took the request, and the unit was still up after this time: the question comes
        // back. Longer than login1's reply timeout, so a request without an answer fails first.
        property alias answerTimeout: powerOffStillUp.interval
        property bool stillUp: false
        title: qsTr("System shutdown") + TavoServer.localeManager.emptyString
        text: (requested ? qsTr("Please wait...")
                         : failure === Systemd.ServiceAbsent ? qsTr("The power-off service is not there. Try again?")
                         : failure === Systemd.Refused ? qsTr("Power off refused. Try again?")
                         : failure === Systemd.NoAnswer ? qsTr("The power-off service did not answer. Try again?")
                         : stillUp ? qsTr("The system did not power off. Try again?") : qsTr("Power off the system?"))
              + TavoServer.localeManager.emptyString
        // Yes on the left as in every question, No chosen: OK pressed by mistake keeps the unit running.
        buttons: requested ? [] : [qsTr("Yes") + TavoServer.localeManager.emptyString,
                                   qsTr("No") + TavoServer.localeManager.emptyString]
        initialButton: 1
        // The question, and the question again after a refusal, takes OK half a second after it showed.
        onVisibleChanged: if (visible) shutdownGuard.arm()
        onButtonPressed: {
            if (requested || !shutdownGuard.lets("OK"))
                return
            if (index === 0) {
                requested = true
                failure = -1
                stillUp = false
                powerOffStillUp.start()
                TavoServer.systemd.powerOff()
            } else {
                close()
            }
        }
        // Escape leaves the wait too; the next time the question is asked afresh.
        onClosed: {
            powerOffStillUp.stop()
            requested = false
            failure = -1
            stillUp = false
            list.forceActiveFocus()
        }
        // The request came to nothing: the question again, No chosen, OK taken half a second later.
        function askAgain() {
            powerOffStillUp.stop()
            requested = false
            currentButton = initialButton
            shutdownGuard.arm()
        }

        KeyGuard {
            id: shutdownGuard
            what: "the power-off question"
        }
        Timer {
            id: powerOffStillUp
            interval: 60000
            onTriggered: {
                console.debug(Logger.menuPages, "Power off taken, the unit still up")
                shutdownDialog.stillUp = true
                shutdownDialog.askAgain()
            }
        }
    }

    Connections {
        target: TavoServer.systemd
        enabled: shutdownDialog.requested
        function onRequestFailed(failure, reason) {
            console.debug(Logger.menuPages, "Power off failed:", reason)
            shutdownDialog.failure = failure
            shutdownDialog.askAgain()
        }
    }

    SystemMessages {
        id: messages
        chart: page.chart
        manager: page.messagesManager
        onClosed: list.forceActiveFocus()
    }
}
