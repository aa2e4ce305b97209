/*
 * Builds the pump's Modbus and GENIpro requests from two fixed tables and decodes the raw answers.
 * A read number selects a table entry for both its name and its request. Decoding goes in steps:
 * registers are picked by index, joined to 32 bits where needed, checked for the not-available
 * marker and then scaled, with an empty value passed through to the end. Everything is static and
 * keeps no state, so calls may come in any order.
 */
#include "env/act/pump/Magna3RegisterMap.h"

#include "net/genipro/GeniProApduWriter.h"

#include <QModbusDataUnit>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Env::Act::Pump {

namespace {

struct Magna3ModbusRead
{
    const char *name;
    int firstRegister;
    int count;
};

// Entry n belongs to read n + 1, so the order must match the ModbusRead enum. StatusBits, read 3,
// is entry 2 and covers registers 200 to 205.
const std::array<Magna3ModbusRead, Magna3RegisterMap::modbusReadCount> magna3ModbusReads { {
    { "CimUnit", 29, 3 },
    { "FeedbackSensor", 219, 3 },
    { "StatusBits", 200, 6 },
    { "Head", 300, 2 },
    { "ActualSetpoint", 307, 1 },
    { "Power", 311, 2 },
    { "OperationTime", 326, 2 },
    { "Energy", 331, 2 },
    { "MediumTemp", 354, 1 },
    { "Pump1", 400, 8 },
    { "Pump2", 410, 8 },
} };

struct Magna3Apdu
{
    quint8 apduClass;
    std::initializer_list<quint8> items;
};

struct Magna3GeniProRead
{
    const char *name;
    std::initializer_list<Magna3Apdu> apdus;
};

// Class 4 answers one byte per item, class 11 two, classes 14 and 15 four; class 7 a text.
const std::array<Magna3GeniProRead, Magna3RegisterMap::geniProReadCount> magna3GeniProReads { {
    { "TpMode", { { 4, { 241 } }, { 11, { 123, 124, 143, 144 } }, { 15, { 106 } } } },
    { "Speed", { { 11, { 131, 132, 151, 152 } }, { 14, { 45, 46 } } } },
    { "ProductName", { { 7, { 1 } } } },
    { "DeviceProdNo", { { 7, { 8 } } } },
    { "SerialNo", { { 7, { 9 } } } },
} };

constexpr quint16 notAvailable16 = 0xFFFF;
constexpr quint32 notAvailable32 = 0xFFFFFFFF;

// Read numbers start at 1; this check must come before the tables are indexed with read - 1.
bool isValidRead(int read, int count)
{
    return read >= 1 && read <= count;
}

// Bar per unit of the sensor's unit code; none for a code that is no pressure.
std::optional<double> barPerSensorUnit(quint16 unitCode)
{
    switch (unitCode) {
    case 0: // bar
        return 1.0;
    case 1: // mbar
        return 0.001;
    case 2: // metres of water head
        return 0.0980665;
    case 3: // kPa
        return 0.01;
    case 4: // psi
        return 0.068947573;
    case 5: // feet of water head
        return 0.0298906692;
    default:
        return std::nullopt;
    }
}

} // namespace

const char *Magna3RegisterMap::modbusReadName(int read)
{
    return isValidRead(read, modbusReadCount) ? magna3ModbusReads[std::size_t(read - 1)].name : nullptr;
}

const char *Magna3RegisterMap::geniProReadName(int read)
{
    return isValidRead(read, geniProReadCount) ? magna3GeniProReads[std::size_t(read - 1)].name : nullptr;
}

QModbusDataUnit Magna3RegisterMap::modbusRequest(int read)
{
    if (!isValidRead(read, modbusReadCount))
        return {};
    const Magna3ModbusRead &entry = magna3ModbusReads[std::size_t(read - 1)];
    return QModbusDataUnit(QModbusDataUnit::InputRegisters, entry.firstRegister, quint16(entry.count));
}

// Writes one APDU per table entry, in table order: TpMode yields three, for classes 4, 11 and 15,
// the second with four items.
QVector<quint8> Magna3RegisterMap::geniProRequest(int read)
{
    if (!isValidRead(read, geniProReadCount))
        return {};
    Net::GeniPro::GeniProApduWriter writer;
    for (const Magna3Apdu &apdu : magna3GeniProReads[std::size_t(read - 1)].apdus) {
        writer.beginApdu(apdu.apduClass, 0);
        writer.appendBytes(apdu.items.begin(), int(apdu.items.size()));
    }
    return writer.data();
}

// The bounds check lets decoders ask for registers a short reply lacks. Such a register gives 0, a
// valid value, not an empty one.
quint16 Magna3RegisterMap::registerAt(const QVector<quint16> &values, int index)
{
    return index >= 0 && index < values.size() ? values.at(index) : quint16(0);
}

std::optional<qint64> Magna3RegisterMap::value16(quint16 raw)
{
    return raw == notAvailable16 ? std::nullopt : std::optional<qint64>(raw);
}

std::optional<qint64> Magna3RegisterMap::value32(quint32 raw)
{
    return raw == notAvailable32 ? std::nullopt : std::optional<qint64>(raw);
}

std::optional<qint64> Magna3RegisterMap::word(const QVector<quint16> &values, int index)
{
    return value16(registerAt(values, index));
}

// The cast to 32 bits before the shift keeps the high word: registers 1 and 2 give 65538. The
// marker is checked on the joined value, so a single word of 0xFFFF does not empty it.
std::optional<qint64> Magna3RegisterMap::doubleWord(const QVector<quint16> &values, int index)
{
    return value32((quint32(registerAt(values, index)) << 16) | registerAt(values, index + 1));
}

std::optional<double> Magna3RegisterMap::scaled(const std::optional<qint64> &raw, double factor, double offset)
{
    return raw ? std::optional<double>(double(*raw) * factor + offset) : std::nullopt;
}

// 29315 becomes 293.15 K and so 20 degrees; the offset is added after the factor.
std::optional<double> Magna3RegisterMap::celsius(const std::optional<qint64> &centiKelvin)
{
    return scaled(centiKelvin, 0.01, -273.15);
}

std::optional<double> Magna3RegisterMap::setpointBar(quint16 raw, const SensorWords &sensor)
{
    // The pump marks a setpoint it does not have like every other value; read as a percentage
    // it would show as the top of the sensor's range.
    const auto factor = barPerSensorUnit(sensor[0]);
    if (raw == notAvailable16 || !factor)
        return std::nullopt;
    // Fractions of a percent are dropped: 5099 counts as 50 percent. With a range of 0 to 1000 kPa
    // that is 500 kPa, or 5 bar.
    const unsigned percent = unsigned(std::trunc(raw * 0.01)) % 65536u;
    const double lo = sensor[1];
    const double hi = sensor[2];
    // Values above 100 percent end at the range limit. The bounds are sorted because std::clamp
    // needs the lower one first, and a sensor may report its range reversed.
    const double value = std::clamp(lo + percent / 100.0 * (hi - lo), std::min(lo, hi), std::max(lo, hi));
    return value * *factor;
}

// 1439 gives 23:59, while 1440 would be hour 24 and gives none.
std::optional<QTime> Magna3RegisterMap::switchTime(quint32 minutes)
{
    // From 0x80000000 the value reads as negative minutes: no time of day.
    const qint32 signedMinutes = qint32(minutes);
    if (signedMinutes < 0 || signedMinutes / 60 > 23)
        return std::nullopt;
    return QTime(signedMinutes / 60, signedMinutes % 60, 0);
}

// Stricter than value32(): 0xFFFF0000 is already empty here, whatever the low word holds, while
// 0x0000FFFF counts as 65535 starts.
std::optional<qint64> Magna3RegisterMap::startCount(quint32 raw)
{
    return (raw >> 16) == notAvailable16 ? std::nullopt : std::optional<qint64>(raw);
}

} // namespace Env::Act::Pump
