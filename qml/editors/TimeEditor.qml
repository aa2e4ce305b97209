import QtQuick 2.15

// A Time parameter by hour and minute; the seconds are set to zero.
PartsEditor {
    names: ["hour", "minute"]
    separator: ":"

    function low(name, parts) {
        return 0
    }

    function high(name, parts) {
        return name === "hour" ? 23 : 59
    }

    function write(values) {
        const parts = byName(values)
        decorator.content = new Date(2000, 0, 1, parts.hour, parts.minute)
    }
}
