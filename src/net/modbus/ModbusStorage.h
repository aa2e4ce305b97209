#pragma once

#include <QModbusDataUnit>
#include <QModbusPdu>
#include <QObject>

#include <vector>

Q_DECLARE_METATYPE(QModbusDataUnit)

namespace Net::Modbus {

// The register image of the unit as a Modbus slave, shared by the TCP and the RTU server and by the
// register map in force on each endpoint. The maps publish their values with setData; the servers
// answer reads from the image and hand a master's changing write to the map as the last written unit.
// The image changes only through setData, so a value that a data point refuses never reaches it,
// and a write that is refused leaves the image as it found it (handOverWrite).
// Main thread only; setNewData announces every unit written, and the RTU server hands it on to its
// thread's copy of the image.
class ModbusStorage : public QObject
{
    Q_OBJECT

public:
    ModbusStorage();

    // The rules by which every server answers a master, from this image or from the RTU thread's
    // copy of it; stateless, so the RTU thread uses them too.
    enum class WriteCheck { NotFitting, Unchanged, Changes };

    // The image's table of that type; null when it has none or an invalid one.
    static const QModbusDataUnit *table(const QModbusDataUnitMap &image, QModbusDataUnit::RegisterType type);
    // True when the registers start ... start + count - 1 all lie in the table.
    static bool fits(const QModbusDataUnit &table, qint64 start, qint64 count);
    // Fills newData from the image: the whole table for a negative start address, else the values
    // of its range. False for a null pointer, a missing table or a range outside the table.
    static bool readData(const QModbusDataUnitMap &image, QModbusDataUnit *newData);
    // Packs count values of the image's table of that type from start into bytes as a read of
    // coils or discrete inputs answers them: the first in the lowest bit of the first byte, any
    // non-zero value as 1. bytes holds (count + 7) / 8 zeroed bytes. False, with nothing written,
    // for a missing table or a range outside it.
    static bool readBits(const QModbusDataUnitMap &image, QModbusDataUnit::RegisterType type, int start, int count,
        quint8 *bytes);
    // Writes count registers of the image's table of that type from start into bytes as a read of
    // holding or input registers answers them: two bytes each, high byte first. False, with
    // nothing written, for a missing table or a range outside it.
    static bool readRegisters(const QModbusDataUnitMap &image, QModbusDataUnit::RegisterType type, int start, int count,
        quint8 *bytes);
    // The functions that both endpoints serve on the register map: 1 to 6, 15, 16, 22 and 23.
    static bool isMapFunction(QModbusPdu::FunctionCode code);
    // The serial line's own diagnostics that the RTU slave's library answers: 7, 8, 11, 12 and 17.
    static bool isSerialLineFunction(QModbusPdu::FunctionCode code);
    // A function that writes (also one that reads as well, 0x17); the others read or diagnose.
    static bool isWriteFunction(QModbusPdu::FunctionCode code);
    // False for a read/write-multiple request (0x17) with well-formed fields whose read range or
    // write range leaves the image's holding registers; true for every other request. The library
    // writes before it reads: checked first, such a request is refused (exception 02) with nothing
    // written, instead of having its write stored and then being refused for its read.
    static bool fitsReadWrite(const QModbusDataUnitMap &image, const QModbusPdu &request);
    // What a master's write would do to a table (null: no table). A write without values changes
    // nothing; coils compare as booleans.
    static WriteCheck checkWrite(const QModbusDataUnit *table, const QModbusDataUnit &unit);
    // The unit with every coil value as 0 or 1: Qt hands a single coil on as its wire value 0xFF00,
    // while the image holds coils as 0 or 1. Other units come back as they are.
    static QModbusDataUnit withCoilsAsBits(const QModbusDataUnit &unit);

    // Replaces the whole image with the tables of a register map; a map already held is kept as it
    // is. A map replaced while a write is handled keeps what it was given, also when the write is
    // refused.
    void setMap(const QModbusDataUnitMap &map);
    const QModbusDataUnitMap &map() const;

    // The most recent write of a master that changed at least one register (value i belongs to
    // start address + i); invalid until the first such write.
    void setDataUnit(const QModbusDataUnit &unit);
    const QModbusDataUnit &dataUnit() const;
    // A master's changing write: stores it as the last written unit and runs the server's hand-over
    // to the map (its dataWritten) between writeHandling(true) and writeHandling(false), so that
    // what the map publishes for the write reaches the RTU copy as one change. When the write is
    // refused, every register that changed meanwhile (a gap the map keeps, a value it published)
    // is put back and published again, so that both endpoints show the image as it was. Never
    // re-entered: no event loop runs inside a request.
    template<typename HandOver>
    void handOverWrite(const QModbusDataUnit &unit, HandOver handOver)
    {
        setDataUnit(unit);
        emit writeHandling(true);
        beginJournal();
        handOver();
        endJournal();
        emit writeHandling(false);
    }
    // Told from within the handling of the last written unit that its values could not be
    // stored (the data points kept their stored values); a new unit clears it. The servers then
    // answer the write with exception 04 (server device failure).
    void refuseWrite();
    bool isWriteRefused() const { return m_writeRefused; }

    // Writes a run of registers into the image. True only when at least one register changed;
    // false also for a unit that lies outside its table or has no values. setNewData always goes out.
    bool setData(const QModbusDataUnit &unit);
    bool setData(QModbusDataUnit::RegisterType type, quint16 address, quint16 value);
    // The same for count values from start on. They pass through a unit the image keeps for
    // that, so a map that publishes in every step allocates nothing.
    bool setData(QModbusDataUnit::RegisterType type, int start, const quint16 *values, int count);

    // Reads one register; false for a null pointer or an address outside the image.
    bool data(QModbusDataUnit::RegisterType type, quint16 address, quint16 *value) const;

signals:
    void setNewData(const QModbusDataUnit &newDataUnit);
    void writeHandling(bool handling);

private:
    // The value a register had before setData changed it while a write was handled.
    struct JournalEntry
    {
        QModbusDataUnit::RegisterType type;
        int address;
        quint16 oldValue;
    };

    void beginJournal();
    // Puts back what the journal holds, newest first, when the write was refused.
    void endJournal();

    QModbusDataUnitMap m_map;
    QModbusDataUnit m_dataUnit;
    // The values of the run setData is writing; in use while setNewData goes out.
    QVector<quint16> m_runValues;
    bool m_writingRun = false;
    bool m_writeRefused = false;
    // Kept between writes, so that journaling a write allocates nothing once it has grown.
    std::vector<JournalEntry> m_journal;
    bool m_journaling = false;
};

} // namespace Net::Modbus
