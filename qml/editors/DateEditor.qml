import QtQuick 2.15

// A Date parameter by day, month and year, in the order of the operator's short date format.
// The days keep to the month; the years to this century (assumed: the unit's clock needs no other).
PartsEditor {
    id: page
    readonly property string format: Qt.locale().dateFormat(Locale.ShortFormat)
    names: ["day", "month", "year"].sort(function (a, b) { return position(a) - position(b) })
    separator: format.replace(/[dMy]/g, "").charAt(0) || "."

    function position(name) {
        const at = format.indexOf(name.charAt(0) === "m" ? "M" : name.charAt(0))
        return at < 0 ? 0 : at
    }

    // Without content (every part 0) the editor opens on today's date.
    function read() {
        const today = new Date()
        const parts = decorator.year > 0
            ? {"day": decorator.day, "month": decorator.month, "year": decorator.year}
            : {"day": today.getDate(), "month": today.getMonth() + 1, "year": today.getFullYear()}
        return fitted(names.map(function (name) { return parts[name] }))
    }

    function low(name, parts) {
        return name === "year" ? 2000 : 1
    }

    function high(name, parts) {
        if (name === "year")
            return 2099
        if (name === "month")
            return 12
        // Day 0 of the next month is the last of this one.
        return new Date(parts.year, parts.month, 0).getDate()
    }

    function digits(name) {
        return name === "year" ? 4 : 2
    }

    function write(values) {
        const parts = byName(values)
        // Noon: the date stays the same in every time zone offset of the local clock.
        decorator.content = new Date(parts.year, parts.month - 1, parts.day, 12)
    }
}
