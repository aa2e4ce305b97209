#pragma once

class QObject;

namespace Net::Modbus::Next {

class DataUnit;

// Ties a data unit to the change signal of its data point, which each typed parameter and
// process-data class declares on its own.
class UnitConnection
{
public:
    // A plain function, not a closure: a map holds thousands of connections, and each keeps a copy.
    using Encode = void (*)(QObject *context, DataUnit &unit);

    // Connects the data point's contentChanged to encode(context, unit), with context as the receiver, and
    // keeps the connection in the unit. False when the data point is none of the typed classes of
    // its data type; a node selection held as process data is never shown, so it is refused too.
    static bool connect(DataUnit &unit, QObject *context, Encode encode);
};

} // namespace Net::Modbus::Next
