import QtQuick 2.15
import Tavo 1.0
import "../controls"

// A Bool, Enum or Node parameter: the values it may take as a list, the stored one marked.
// Up and Down or the encoder choose; the edited value is the chosen row.
EditorPage {
    id: page
    readonly property alias list: list
    readonly property QtObject values: decorator ? decorator.model : null
    readonly property bool isBool: decorator !== null && decorator.dataTypeId === DataType.BoolType
    // The row of the stored value, -1 when the list has none.
    readonly property int storedRow: decorator ? rowOf(decorator.content) : -1
    edited: list.currentIndex

    function rowOf(content) {
        if (isBool)
            return content === true ? 1 : content === false ? 0 : -1
        const row = values ? values.findRow(content) : undefined
        return row === undefined || row === null ? -1 : row
    }

    function read() {
        return Math.max(0, rowOf(decorator.content))
    }

    function reload() {
        if (decorator)
            list.currentIndex = read()
    }

    function write(row) {
        list.currentIndex = row
        decorator.content = list.currentItem.rowValue
    }

    KeyList {
        id: list
        anchors.fill: parent
        model: page.values
        followsEncoder: true
        delegate: TextRow {
            width: list.width
            text: model.name
            value: index === page.storedRow ? "\u2022" : ""
            current: ListView.isCurrentItem
            readonly property var rowValue: model.value
        }
    }
}
