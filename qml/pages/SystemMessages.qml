import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0
import "../controls"

// The window of the active alarms and warnings over the home screen: one message per page, stepped
// with Left and Right, OK shows a message's details, which Up and Down page through; the closing
// page offers the event log and closing. Modal: it takes every key while open.
FocusScope {
    id: window
    // The menu state chart of the main window.
    property QtObject chart
    // The system messages manager of the storage model.
    property QtObject manager
    property bool detail: false
    // On the closing page: 0 the page itself, 1 "Open events", 2 "Close window".
    property int finalFocus: 0
    readonly property alias list: list
    readonly property bool onFinalPage: list.count > 0 && list.currentIndex === list.count - 1
    readonly property string headerText: list.currentItem ? list.currentItem.headerText : ""
    readonly property string messageText: list.currentItem ? list.currentItem.messageText : ""
    // What the window shows, logged as it changes (how a test of the running program reads it).
    readonly property string shown: visible ? headerText + ": " + messageText : ""
    signal closed()

    onShownChanged: {
        if (shown)
            console.debug(Logger.menuPages, "Message", shown)
    }

    visible: false
    anchors.fill: parent
    z: 10

    // Always on the first message: rows that came while the window was closed move the list's
    // current row along with them.
    function open() {
        toFirstMessage()
        visible = true
        forceActiveFocus()
    }

    function close() {
        if (!visible)
            return
        visible = false
        // A hidden item keeps the active focus it had; the owner gives it back to the page.
        focus = false
        manager.onMessageDialogClosed()
        toFirstMessage()
        closed()
    }

    function toFirstMessage() {
        detail = false
        list.currentIndex = 0
        list.positionViewAtBeginning()
    }

    function openEvents() {
        close()
        // The event log as the main menu opens it, so that Escape leads back through the menu.
        chart.submitEvent("showNavigation", {"buffer": {"level": MenuLevel.Main, "subidx": 0, "open": MenuLevel.Events}})
    }

    Connections {
        target: window.manager
        function onInteractionActiveChanged(active) {
            if (!active)
                window.toFirstMessage()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Mono.background
        border.color: Mono.foreground
        border.width: 1
    }

    Item {
        id: header
        width: parent.width
        height: Config.rowHeight
        MonoText {
            id: leftMarker
            anchors.left: parent.left
            anchors.leftMargin: 3
            anchors.verticalCenter: parent.verticalCenter
            text: "<"
        }
        // Too long a header scrolls to and fro.
        Item {
            id: headerClip
            anchors.left: leftMarker.right
            anchors.right: rightMarker.left
            anchors.margins: 3
            height: parent.height
            clip: true
            MonoText {
                id: headerLabel
                readonly property real overflow: Math.max(0, implicitWidth - headerClip.width)
                anchors.verticalCenter: parent.verticalCenter
                x: overflow > 0 ? 0 : (headerClip.width - implicitWidth) / 2
                font.bold: true
                text: window.headerText
                SequentialAnimation on x {
                    running: window.visible && headerLabel.overflow > 0
                    loops: Animation.Infinite
                    PauseAnimation { duration: 1000 }
                    NumberAnimation { to: -headerLabel.overflow; duration: headerLabel.overflow * 40 }
                    PauseAnimation { duration: 1000 }
                    NumberAnimation { to: 0; duration: headerLabel.overflow * 40 }
                }
            }
        }
        MonoText {
            id: rightMarker
            anchors.right: parent.right
            anchors.rightMargin: 3
            anchors.verticalCenter: parent.verticalCenter
            text: ">"
        }
    }

    ListView {
        id: list
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 1
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
        keyNavigationEnabled: false
        clip: true
        model: window.manager ? window.manager.messagesModel : null
        // The roles as the delegate's own properties: a row that goes keeps what it showed until its
        // delegate is gone, where a role read through the model would read undefined.
        delegate: Item {
            id: message
            required property int index
            required property string headerText
            required property string typeText
            required property string text
            required property string listHead
            required property var listNames
            readonly property bool finalPage: index === list.count - 1
            readonly property string messageText: finalPage ? "" : text
            readonly property bool details: window.detail && ListView.isCurrentItem
            onDetailsChanged: detailView.contentY = 0
            function page(direction) { detailView.page(direction) }
            width: list.width
            height: list.height

            // The message in two lines; a list of names too long for them ends between two names.
            MonoText {
                objectName: "summary"
                readonly property string listHead: message.listHead
                readonly property var listNames: message.listNames
                anchors.fill: parent
                anchors.margins: 4
                visible: !message.finalPage && !message.details
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 2
                text: ListText.fitted(listHead, listNames, font, width, maximumLineCount)
            }
            // The details give the kind of message and the whole text, paged with Up and Down; a
            // list of names breaks its lines between two names.
            PagedText {
                id: detailView
                objectName: "detailView"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 4
                room: parent.height - 8
                visible: message.details
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                listNames: message.listNames
                text: message.typeText + ":\n" + ListText.laidOut(message.listHead, message.listNames, font, width)
            }
            Row {
                anchors.centerIn: parent
                visible: message.finalPage
                spacing: 6
                Repeater {
                    model: [qsTr("Open events") + TavoServer.localeManager.emptyString,
                            qsTr("Close window") + TavoServer.localeManager.emptyString]
                    Rectangle {
                        readonly property bool current: window.finalFocus === index + 1
                        width: buttonText.implicitWidth + 10
                        height: Config.rowHeight
                        color: current ? Mono.foreground : Mono.background
                        border.color: Mono.foreground
                        border.width: 1
                        MonoText {
                            id: buttonText
                            anchors.centerIn: parent
                            color: parent.current ? Mono.background : Mono.foreground
                            text: modelData
                        }
                    }
                }
            }
        }
        // The closing page takes the focus itself when it comes. A message that comes or goes
        // before the current page moves that page along but not the view: the view follows here,
        // or the closing page would show another message's text.
        onCurrentIndexChanged: {
            window.finalFocus = 0
            positionViewAtIndex(currentIndex, ListView.Beginning)
        }
        onCountChanged: {
            if (window.manager && !window.manager.interactionActive)
                window.toFirstMessage()
            if (window.visible && window.manager && window.manager.activeMessageCount === 0)
                window.close()
        }
        ScrollIndicator.horizontal: ScrollIndicator {
            visible: !window.detail && list.count > 1
        }
    }

    Keys.onPressed: {
        switch (event.key) {
        case Qt.Key_Left:
            if (onFinalPage && finalFocus > 0) {
                --finalFocus
            } else if (list.currentIndex > 0) {
                detail = false
                list.decrementCurrentIndex()
            }
            break
        case Qt.Key_Right:
            if (onFinalPage) {
                finalFocus = Math.min(2, finalFocus + 1)
            } else {
                detail = false
                list.incrementCurrentIndex()
            }
            break
        case Qt.Key_Up:
        case Qt.Key_Down:
            if (detail && list.currentItem)
                list.currentItem.page(event.key === Qt.Key_Down ? 1 : -1)
            break
        case Qt.Key_Return:
        case Qt.Key_Enter:
            if (!onFinalPage)
                detail = !detail
            else if (finalFocus === 0)
                finalFocus = 1
            else if (finalFocus === 1)
                openEvents()
            else
                close()
            break
        case Qt.Key_Escape:
        case Qt.Key_Home:
            close()
            break
        }
        // Modal: no key reaches the page behind.
        event.accepted = true
        manager.onUserInputChanged()
    }
}
