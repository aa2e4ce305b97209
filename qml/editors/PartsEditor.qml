import QtQuick 2.15
import Tavo 1.0
import Tavo.Controls 1.0
import Tavo.Styles 1.0

// A value made of numbered parts (a date, a time of day): Up and Down choose the part, the
// encoder steps it within its limits, which may depend on the other parts. An editor gives the
// parts' names in the order shown, their separator, and low(name, parts) and high(name, parts)
// where parts maps each name to its value.
EditorPage {
    id: page
    property var names: []
    property string separator
    property int current: 0
    edited: []

    function read() {
        return fitted(names.map(function (name) { return decorator[name] }))
    }

    function same(a, b) {
        return JSON.stringify(a) === JSON.stringify(b)
    }

    function byName(values) {
        const parts = {}
        names.forEach(function (name, i) { parts[name] = values[i] })
        return parts
    }

    // Every part moved into its limits; twice, so that a part whose limits hang on a later one
    // (the day on the month) follows it.
    function fitted(values) {
        const result = values.slice()
        for (let pass = 0; pass < 2; ++pass) {
            names.forEach(function (name, i) {
                const parts = byName(result)
                result[i] = Math.min(page.high(name, parts), Math.max(page.low(name, parts), result[i]))
            })
        }
        return result
    }

    function turn(steps) {
        const values = edited.slice()
        values[current] += steps
        edited = fitted(values)
    }

    function digits(name) {
        return 2
    }

    Row {
        anchors.centerIn: parent
        Repeater {
            model: page.edited.length
            Row {
                MonoText {
                    text: index > 0 ? page.separator : ""
                    anchors.verticalCenter: parent.verticalCenter
                }
                Rectangle {
                    width: part.implicitWidth + 4
                    height: part.implicitHeight + 4
                    color: Mono.background
                    border.color: Mono.foreground
                    border.width: index === page.current ? 1 : 0
                    MonoText {
                        id: part
                        anchors.centerIn: parent
                        text: String(page.edited[index]).padStart(page.digits(page.names[index]), "0")
                    }
                }
            }
        }
    }

    Keys.onUpPressed: current = Math.max(0, current - 1)
    Keys.onDownPressed: current = Math.min(names.length - 1, current + 1)
    Keys.onLeftPressed: turn(-1)
    Keys.onRightPressed: turn(1)
}
