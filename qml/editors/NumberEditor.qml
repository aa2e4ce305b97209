import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0

// A Float64 or Int64 parameter in the unit shown: the encoder steps the value, Up and Down make
// the step ten times coarser or finer. The value keeps to the limits and to the decimals. A
// percentage starts at whole percent. A parameter without a value opens on no value (its row's
// text), which OK leaves as it is; the first step starts from zero or the limit nearest to it.
EditorPage {
    id: page
    readonly property int decimals: decorator ? decorator.decimals : 0
    // The lowest value the unit runs with, so that the range offered holds no value it refuses
    // (the fan count keeps the wizard's rule).
    readonly property real minValue: decorator ? (refusal(decorator.minValue) !== "" ? decorator.minValue + finest : decorator.minValue) : 0
    readonly property real maxValue: decorator ? decorator.maxValue : 0
    readonly property real finest: Math.pow(10, -decimals)
    // The largest power of ten within the range.
    readonly property real coarsest: maxValue > minValue ? Math.max(finest, Math.pow(10, Math.floor(Math.log10(maxValue - minValue)))) : finest
    property real step: decorator && decorator.unitTypeId === UnitType.Percent ? Math.max(finest, Math.min(1, coarsest)) : finest
    edited: 0

    // Null without a value.
    function read() {
        const content = decorator.content
        return content === null || content === undefined ? null : rounded(content)
    }

    function write(value) {
        decorator.content = value
    }

    function same(a, b) {
        return a === null || b === null ? a === b : rounded(a) === rounded(b)
    }

    function rounded(value) {
        return Number(Number(value).toFixed(decimals))
    }

    function stepBy(steps) {
        const from = edited === null ? Math.max(minValue, Math.min(0, maxValue)) : edited
        edited = rounded(Math.min(maxValue, Math.max(minValue, from + steps * step)))
    }

    // Without group separators: counts and years read better without, and the row has no room.
    function text(value) {
        return Number(value).toFixed(decimals).replace(".", Qt.locale().decimalPoint)
    }

    Column {
        anchors.centerIn: parent
        spacing: 4
        MonoText {
            anchors.horizontalCenter: parent.horizontalCenter
            font.bold: true
            text: page.edited === null ? page.decorator.textValue
                                       : page.text(page.edited) + (page.decorator && page.decorator.unitSymbol ? " " + page.decorator.unitSymbol : "")
        }
        MonoText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Step %1").arg(page.text(page.step)) + TavoServer.localeManager.emptyString
        }
        MonoText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("%1 to %2").arg(page.text(page.minValue)).arg(page.text(page.maxValue))
                  + TavoServer.localeManager.emptyString
        }
    }

    Keys.onLeftPressed: stepBy(-1)
    Keys.onRightPressed: stepBy(1)
    Keys.onUpPressed: step = rounded(Math.min(step * 10, coarsest))
    Keys.onDownPressed: step = rounded(Math.max(finest, step / 10))
}
