import QtQuick 2.15

// A list worked by Up and Down: no animation, no overshoot, always a focused row when it has rows.
// A list that follows the encoder also steps by Right (next row) and Left (previous row) and stays
// at either end; other lists leave those keys to their page.
ListView {
    property bool followsEncoder: false

    focus: true
    clip: true
    highlightMoveDuration: 0
    boundsBehavior: Flickable.StopAtBounds
    // A list that starts empty and fills later would otherwise have no focused row.
    onCountChanged: if (currentIndex < 0 && count > 0) currentIndex = 0

    Keys.onLeftPressed: {
        if (followsEncoder)
            decrementCurrentIndex()
        else
            event.accepted = false
    }
    Keys.onRightPressed: {
        if (followsEncoder)
            incrementCurrentIndex()
        else
            event.accepted = false
    }
}
