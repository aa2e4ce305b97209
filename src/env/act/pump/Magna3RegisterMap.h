#pragma once

#include <QVector>
#include <QtGlobal>

#include <array>
#include <optional>

class QModbusDataUnit;
class QTime;

namespace Env::Act::Pump {

// What the MAGNA3 driver asks a MAGNA3-D twin pump and how it reads the answers: the eleven
// reads of input registers of the pump's CIM module and the five GENIpro requests, numbered in
// the order of the first full read, and the decoding of their values. Registers are unsigned
// 16-bit; a register missing from a short reply counts as 0; a 32-bit value is two registers,
// high word first; 0xFFFF and 0xFFFFFFFF mark a value the pump does not have.
class Magna3RegisterMap
{
public:
    enum ModbusRead {
        CimUnit = 1,
        FeedbackSensor,
        StatusBits,
        Head,
        ActualSetpoint,
        Power,
        OperationTime,
        Energy,
        MediumTemp,
        Pump1,
        Pump2,
    };
    static constexpr int modbusReadCount = Pump2;

    enum GeniProRead {
        TpMode = 1,
        Speed,
        ProductName,
        DeviceProdNo,
        SerialNo,
    };
    static constexpr int geniProReadCount = SerialNo;

    // The unit information of a paired MAGNA3-D twin pump and of heads that are not paired.
    static constexpr quint16 magna3Family = 38;
    static constexpr quint16 unpairedFamily = 1;
    static constexpr quint16 twinPumpType = 10;
    // The alarm code of a fault of the CIM module itself.
    static constexpr quint16 cimFaultAlarmCode = 159;
    // The twin-pump mode the unit expects: the heads alternate.
    static constexpr qint64 expectedTwinPumpMode = 1;

    // The read's name as it appears in the chart's read states ("CimUnit"); null outside 1-11.
    static const char *modbusReadName(int read);
    static const char *geniProReadName(int read);
    // Input registers of the read; an invalid unit outside 1-11.
    static QModbusDataUnit modbusRequest(int read);
    // The APDU list of the request; empty outside 1-5.
    static QVector<quint8> geniProRequest(int read);

    static quint16 registerAt(const QVector<quint16> &values, int index);
    // None for the marker 0xFFFF, 0xFFFFFFFF.
    static std::optional<qint64> value16(quint16 raw);
    static std::optional<qint64> value32(quint32 raw);
    // A 16-bit register; a 32-bit value from two registers.
    static std::optional<qint64> word(const QVector<quint16> &values, int index);
    static std::optional<qint64> doubleWord(const QVector<quint16> &values, int index);
    static std::optional<double> scaled(const std::optional<qint64> &raw, double factor, double offset = 0.0);
    // Hundredths of a kelvin in degrees Celsius.
    static std::optional<double> celsius(const std::optional<qint64> &centiKelvin);

    // The feedback sensor's unit code, lower and upper end of its range, as registers 219-221.
    using SensorWords = std::array<quint16, 3>;
    // The setpoint register (hundredths of a percent of the sensor's range) in bar; none for
    // 0xFFFF and for a sensor unit that is no pressure.
    static std::optional<double> setpointBar(quint16 raw, const SensorWords &sensor);
    // Minutes after midnight as a time of day; none past 23:59 and for negative raw values.
    static std::optional<QTime> switchTime(quint32 minutes);
    // None when the high word is 0xFFFF.
    static std::optional<qint64> startCount(quint32 raw);
};

} // namespace Env::Act::Pump
