import QtQuick 2.15

// A list worked by Up and Down: no animation, no overshoot, always a focused row when it has rows.
ListView {
    focus: true
    clip: true
    highlightMoveDuration: 0
    boundsBehavior: Flickable.StopAtBounds
    // A list that starts empty and fills later would otherwise have no focused row.
    onCountChanged: if (currentIndex < 0 && count > 0) currentIndex = 0
}
