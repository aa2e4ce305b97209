import QtQuick 2.15

// The fields of a date or a time side by side: Left and Right (and the encoder) choose a shown
// field, Up and Down change it.
Row {
    id: fields
    property int currentIndex: 0
    readonly property Item currentField: visibleChildren[currentIndex] || null
    spacing: 8
    focus: true

    Keys.onLeftPressed: currentIndex = (currentIndex + visibleChildren.length - 1) % visibleChildren.length
    Keys.onRightPressed: currentIndex = (currentIndex + 1) % visibleChildren.length
    Keys.onUpPressed: if (currentField) currentField.step(1)
    Keys.onDownPressed: if (currentField) currentField.step(-1)
}
