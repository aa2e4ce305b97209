import QtQuick 2.15
import "Encoder.js" as Encoder

// The fields of a date or a time side by side: Left and Right choose a shown field (round, the
// encoder stops at either end), Up and Down change it.
Row {
    id: fields
    property int currentIndex: 0
    readonly property Item currentField: visibleChildren[currentIndex] || null
    spacing: 8
    focus: true

    Keys.onLeftPressed: currentIndex = Encoder.moved(currentIndex, -1, visibleChildren.length, event)
    Keys.onRightPressed: currentIndex = Encoder.moved(currentIndex, 1, visibleChildren.length, event)
    Keys.onUpPressed: if (currentField) currentField.step(1)
    Keys.onDownPressed: if (currentField) currentField.step(-1)
}
