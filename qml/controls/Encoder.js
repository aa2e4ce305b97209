.pragma library
.import Tavo 1.0 as Tavo

// The rotary encoder's steps arrive as Left and Right clicks that the operator panel marks as the
// encoder's. They choose within what a page shows (its rows, cells, fields or answers) and stop at
// either end; going on, going back, confirming and finishing take a key.

// Whether a key event is the encoder's step rather than a key's.
function isStep(event) {
    return event.nativeScanCode === Tavo.OperatorPanel.EncoderScanCode;
}

// The choice among count that a click to the left (-1) or the right (+1) moves to from index: a
// key's click goes round, the encoder's stops at either end.
function moved(index, direction, count, event) {
    const next = index + direction;
    return isStep(event) ? Math.max(0, Math.min(count - 1, next)) : (next + count) % count;
}
