import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0
import "../controls/Encoder.js" as Encoder

// A String parameter, one character at a time: Up and Down move the cursor (one past the end
// adds a character), the encoder turns the character under it through the offered characters
// and stops at the first and the last (Left and Right go round): an address only through what an
// address holds. Spaces at the end are dropped when stored; a text that the parameter's pattern
// refuses is refused with a message.
EditorPage {
    id: page
    readonly property bool ip4Address: [ParamClass.Ip4Address, ParamClass.Ip4Gateway, ParamClass.Ip4Nameserver].indexOf(paramClass) >= 0
    readonly property bool ip6Address: [ParamClass.Ip6Address, ParamClass.Ip6Gateway, ParamClass.Ip6Nameserver].indexOf(paramClass) >= 0
    // The first is the space, which also stands for "no character" at the end.
    readonly property string characters: ip4Address ? " 0123456789."
        : ip6Address ? " 0123456789abcdef:"
        : " 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.:-_/@"
    property int cursor: 0
    edited: ""
    // The characters shown around the cursor: the display has room for a part of a long text.
    readonly property int shown: 28
    readonly property int firstShown: Math.max(0, cursor - shown + 1)

    function read() {
        const content = decorator.content
        return content === null || content === undefined ? "" : String(content)
    }

    function write(text) {
        decorator.content = trimmed(text)
    }

    function same(a, b) {
        return trimmed(a) === trimmed(b)
    }

    function trimmed(text) {
        return text.replace(/ +$/, "")
    }

    function refusal(text) {
        const pattern = decorator && decorator.pcrePattern ? new RegExp(decorator.pcrePattern) : null
        if (!pattern || pattern.test(trimmed(text)))
            return ""
        return (ip4Address || ip6Address ? qsTr("%1 is not an address.") : qsTr("%1 is not a valid value here."))
            .arg(trimmed(text))
    }

    function reload() {
        if (decorator) {
            edited = read()
            cursor = 0
        }
    }

    // The character under the cursor, one further to the left (-1) or the right (+1).
    function turn(direction, event) {
        const old = cursor < edited.length ? edited.charAt(cursor) : " "
        const at = Math.max(0, characters.indexOf(old))
        const next = characters.charAt(Encoder.moved(at, direction, characters.length, event))
        edited = edited.substring(0, cursor) + next + edited.substring(cursor + 1)
    }

    Row {
        id: characterRow
        anchors.centerIn: parent
        Repeater {
            model: Math.min(page.shown, page.edited.length + 1 - page.firstShown)
            Rectangle {
                readonly property int at: page.firstShown + index
                width: Math.max(glyph.implicitWidth, 6) + 2
                height: glyph.implicitHeight + 4
                color: Mono.background
                border.color: Mono.foreground
                border.width: at === page.cursor ? 1 : 0
                MonoText {
                    id: glyph
                    anchors.centerIn: parent
                    text: parent.at < page.edited.length ? page.edited.charAt(parent.at) : " "
                }
            }
        }
    }

    MonoText {
        anchors.top: characterRow.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Up, Down: position; turn: character") + TavoServer.localeManager.emptyString
    }

    Keys.onUpPressed: cursor = Math.max(0, cursor - 1)
    Keys.onDownPressed: cursor = Math.min(edited.length, cursor + 1)
    Keys.onLeftPressed: turn(-1, event)
    Keys.onRightPressed: turn(1, event)
}
