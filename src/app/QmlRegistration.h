#pragma once

// Makes the program's types known to QML and the meta-type system; called once per process,
// before any QML engine exists.
void registerQmlTypes();
