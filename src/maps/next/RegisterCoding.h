#pragma once

#include <QVarLengthArray>
#include <QVector>
#include <QtGlobal>

#include <optional>

namespace Data::Tree {
class Node;
}

namespace Net::Modbus::Next {

class DataUnit;

// The coding between a data unit's data point and its registers, chosen by the data point's data
// type. Float64 values follow the map's data format (16-bit scaled integer or 32-bit float) and
// unit system (SI or IP); a value spanning two registers has its high word first.
class RegisterCoding
{
public:
    // The registers of one value; a value of up to eight registers (all but long texts) needs no
    // heap, so that the values published in every step allocate nothing.
    using Registers = QVarLengthArray<quint16, 8>;

    struct Format
    {
        bool is32Bit = false;
        bool isSi = true;
    };

    // No key of any registry: a master that writes it back is refused, while 0 would clear the
    // selection.
    static constexpr quint16 staleSelection = 0xFFFF;

    enum class Result {
        Accepted, // the data point took the value (changed or not)
        Refused, // too few or unreadable values, or the data point refused: restore the registers
        Ignored, // process data, or a data point that cannot be written through the map
    };

    // The registers that show the unit's current value; empty when the unit has no data point of
    // its data type. A selected node that the unit's registry does not list shows as
    // staleSelection. mapNode resolves nodes.
    static std::optional<Registers> encode(const DataUnit &unit, Format format, const Data::Tree::Node &mapNode);

    // Decodes a master's values, starting at the unit's first register (values beyond the unit
    // are not used), and writes the result through the data point's setter as the last step.
    static Result decode(const DataUnit &unit, const QVector<quint16> &values, Format format,
        Data::Tree::Node &mapNode);

    // The 16-bit format of a value already in the bus unit: rounded after the scale of the unit
    // system, held with saturation in one register or (twoRegisters16) two.
    static Registers scaledRegisters(const DataUnit &unit, double value, Format format);
    // A whole number in the unit's registers, saturated: two registers signed 32-bit, one
    // register signed or unsigned 16-bit by the unit's flag.
    static Registers integerRegisters(const DataUnit &unit, double value);
};

} // namespace Net::Modbus::Next
