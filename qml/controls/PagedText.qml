import QtQuick 2.15
import QtQuick.Controls 2.15
import Tavo 1.0
import Tavo.Controls 1.0

// A text longer than its box, paged with page(): the box shows whole lines, and a page keeps the
// last line of the one before.
Flickable {
    id: view
    property alias text: pagedText.text
    property alias horizontalAlignment: pagedText.horizontalAlignment
    property alias verticalAlignment: pagedText.verticalAlignment
    property alias font: pagedText.font
    // The names of a list the text shows, each to stand whole on its line.
    property alias listNames: pagedText.listNames
    // Lines set closer than the font's own spacing.
    property bool dense: false
    // The room the box has; it takes the whole lines that fit, at least one.
    property real room: Config.rowHeight
    readonly property real lineHeight: dense ? Config.denseLineHeight
        : pagedText.lineCount > 0 ? pagedText.contentHeight / pagedText.lineCount : Config.rowHeight
    height: Math.max(lineHeight, Math.floor(room / lineHeight) * lineHeight)
    clip: true
    interactive: false
    contentHeight: Math.max(height, pagedText.implicitHeight)

    // The next page down (+1) or up (-1); the first and the last page stay.
    function page(direction) {
        const step = Math.max(lineHeight, height - lineHeight)
        contentY = Math.max(0, Math.min(contentHeight - height, contentY + direction * step))
    }

    MonoText {
        id: pagedText
        // Cut by the box only between lines, as the box pages it.
        readonly property bool paged: true
        property var listNames: []
        width: view.width
        height: view.contentHeight
        wrapMode: Text.WordWrap
        lineHeightMode: view.dense ? Text.FixedHeight : Text.ProportionalHeight
        lineHeight: view.dense ? Config.denseLineHeight : 1
    }
    ScrollIndicator.vertical: ScrollIndicator {
        visible: view.contentHeight > view.height
    }
}
