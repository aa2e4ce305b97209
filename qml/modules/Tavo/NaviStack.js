.pragma library
.import QtQuick.Controls 2.15 as Controls

// The page stack of the main window: every page shown goes through here, so that the window logs
// the QML file of each page once. Files come resolved: relative ones would be taken as relative to
// this script.

function replaceAll(stack, category, file, properties) {
    console.debug(category, "Page", file);
    return stack.replace(null, file, properties || {}, Controls.StackView.Immediate);
}

function push(stack, category, file, properties) {
    console.debug(category, "Page", file);
    return stack.push(file, properties || {}, Controls.StackView.Immediate);
}

// Back one page; the first page of the stack stays. A null item would unwind to the first page.
function pop(stack) {
    if (stack.depth > 1)
        stack.pop(undefined, Controls.StackView.Immediate);
}
