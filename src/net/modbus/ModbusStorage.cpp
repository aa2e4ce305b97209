#include "net/modbus/ModbusStorage.h"

#include <algorithm>

namespace Net::Modbus {

namespace {

bool contains(const QModbusDataUnit &table, qint64 address)
{
    const qint64 first = table.startAddress();
    return first <= address && address <= first + qint64(table.valueCount()) - 1;
}

// Coils compare as booleans: writing 1 to a coil that holds any other non-zero value changes nothing.
bool sameValue(QModbusDataUnit::RegisterType type, quint16 a, quint16 b)
{
    if (type == QModbusDataUnit::Coils)
        return (a != 0) == (b != 0);
    return a == b;
}

// The table's values from start on, for a range that fits the table; null also when the table holds
// fewer values than it counts, so that a raw read never runs past them.
const quint16 *heldValues(const QModbusDataUnit *table, int start, int count)
{
    if (!table || !ModbusStorage::fits(*table, start, count))
        return nullptr;
    const int offset = start - table->startAddress();
    return offset + count <= table->values().size() ? table->values().constData() + offset : nullptr;
}

} // namespace

ModbusStorage::ModbusStorage()
{
    // So that setNewData can be queued to another thread.
    qRegisterMetaType<QModbusDataUnit>("QModbusDataUnit");
}

const QModbusDataUnit *ModbusStorage::table(const QModbusDataUnitMap &image, QModbusDataUnit::RegisterType type)
{
    const auto it = image.constFind(type);
    if (it == image.constEnd() || !it->isValid())
        return nullptr;
    return &*it;
}

bool ModbusStorage::fits(const QModbusDataUnit &table, qint64 start, qint64 count)
{
    return contains(table, start) && contains(table, start + count - 1);
}

bool ModbusStorage::readData(const QModbusDataUnitMap &image, QModbusDataUnit *newData)
{
    if (!newData)
        return false;
    const QModbusDataUnit *stored = table(image, newData->registerType());
    if (!stored)
        return false;
    if (newData->startAddress() < 0) {
        *newData = *stored;
        return true;
    }
    const int count = int(newData->valueCount());
    if (!fits(*stored, newData->startAddress(), count))
        return false;
    newData->setValues(stored->values().mid(newData->startAddress() - stored->startAddress(), count));
    return true;
}

bool ModbusStorage::readBits(const QModbusDataUnitMap &image, QModbusDataUnit::RegisterType type, int start, int count,
    quint8 *bytes)
{
    // Straight from the table's values: a read of 2000 bits makes no copy of them.
    const quint16 *values = heldValues(table(image, type), start, count);
    if (!values)
        return false;
    for (int i = 0; i < count; ++i) {
        if (values[i])
            bytes[i / 8] = quint8(bytes[i / 8] | (1U << (i % 8)));
    }
    return true;
}

bool ModbusStorage::readRegisters(const QModbusDataUnitMap &image, QModbusDataUnit::RegisterType type, int start,
    int count, quint8 *bytes)
{
    const quint16 *values = heldValues(table(image, type), start, count);
    if (!values)
        return false;
    for (int i = 0; i < count; ++i) {
        bytes[2 * i] = quint8(values[i] >> 8);
        bytes[2 * i + 1] = quint8(values[i]);
    }
    return true;
}

bool ModbusStorage::isMapFunction(QModbusPdu::FunctionCode code)
{
    switch (code) {
    case QModbusPdu::ReadCoils:
    case QModbusPdu::ReadDiscreteInputs:
    case QModbusPdu::ReadHoldingRegisters:
    case QModbusPdu::ReadInputRegisters:
    case QModbusPdu::WriteSingleCoil:
    case QModbusPdu::WriteSingleRegister:
    case QModbusPdu::WriteMultipleCoils:
    case QModbusPdu::WriteMultipleRegisters:
    case QModbusPdu::MaskWriteRegister:
    case QModbusPdu::ReadWriteMultipleRegisters:
        return true;
    default:
        return false;
    }
}

bool ModbusStorage::isSerialLineFunction(QModbusPdu::FunctionCode code)
{
    switch (code) {
    case QModbusPdu::ReadExceptionStatus:
    case QModbusPdu::Diagnostics:
    case QModbusPdu::GetCommEventCounter:
    case QModbusPdu::GetCommEventLog:
    case QModbusPdu::ReportServerId:
        return true;
    default:
        return false;
    }
}

bool ModbusStorage::isWriteFunction(QModbusPdu::FunctionCode code)
{
    // Every function of the map but its four reads.
    return isMapFunction(code) && code != QModbusPdu::ReadCoils && code != QModbusPdu::ReadDiscreteInputs
        && code != QModbusPdu::ReadHoldingRegisters && code != QModbusPdu::ReadInputRegisters;
}

bool ModbusStorage::fitsReadWrite(const QModbusDataUnitMap &image, const QModbusPdu &request)
{
    // Read start and count, write start and count, byte count: what the library checks first.
    constexpr int fieldBytes = 9;
    constexpr int maxReadCount = 125;
    constexpr int maxWriteCount = 121;
    if (request.functionCode() != QModbusPdu::ReadWriteMultipleRegisters || request.dataSize() < fieldBytes)
        return true;
    quint16 readStart = 0, readCount = 0, writeStart = 0, writeCount = 0;
    quint8 byteCount = 0;
    request.decodeData(&readStart, &readCount, &writeStart, &writeCount, &byteCount);
    const bool wellFormed = readCount >= 1 && readCount <= maxReadCount && writeCount >= 1
        && writeCount <= maxWriteCount && byteCount == 2 * writeCount && request.dataSize() == fieldBytes + byteCount;
    if (!wellFormed)
        return true; // the library answers exception 03
    const QModbusDataUnit *registers = table(image, QModbusDataUnit::HoldingRegisters);
    return registers && fits(*registers, readStart, readCount) && fits(*registers, writeStart, writeCount);
}

ModbusStorage::WriteCheck ModbusStorage::checkWrite(const QModbusDataUnit *table, const QModbusDataUnit &unit)
{
    if (!table)
        return WriteCheck::NotFitting;
    const int count = int(unit.valueCount());
    if (count == 0)
        return WriteCheck::Unchanged;
    if (!fits(*table, unit.startAddress(), count))
        return WriteCheck::NotFitting;

    const int offset = unit.startAddress() - table->startAddress();
    for (int i = 0; i < count; ++i) {
        if (!sameValue(unit.registerType(), unit.value(i), table->value(offset + i)))
            return WriteCheck::Changes;
    }
    return WriteCheck::Unchanged;
}

QModbusDataUnit ModbusStorage::withCoilsAsBits(const QModbusDataUnit &unit)
{
    QModbusDataUnit written = unit;
    if (unit.registerType() == QModbusDataUnit::Coils) {
        QVector<quint16> values = unit.values();
        for (quint16 &value : values)
            value = value ? 1 : 0;
        written.setValues(values);
        written.setValueCount(unit.valueCount());
    }
    return written;
}

void ModbusStorage::setMap(const QModbusDataUnitMap &map)
{
    if (m_map.isSharedWith(map))
        return;
    m_map = map;
    // The journal's addresses belong to the tables just replaced.
    m_journal.clear();
}

const QModbusDataUnitMap &ModbusStorage::map() const
{
    return m_map;
}

void ModbusStorage::setDataUnit(const QModbusDataUnit &unit)
{
    m_dataUnit = unit;
    m_writeRefused = false;
}

void ModbusStorage::refuseWrite()
{
    m_writeRefused = true;
}

void ModbusStorage::beginJournal()
{
    Q_ASSERT(!m_journaling);
    m_journal.clear();
    m_journaling = true;
}

void ModbusStorage::endJournal()
{
    m_journaling = false;
    if (m_writeRefused) {
        // Through setData, so that the RTU copy takes the old values behind the write's own.
        for (auto entry = m_journal.rbegin(); entry != m_journal.rend(); ++entry)
            setData(entry->type, entry->address, &entry->oldValue, 1);
    }
    m_journal.clear();
}

const QModbusDataUnit &ModbusStorage::dataUnit() const
{
    return m_dataUnit;
}

bool ModbusStorage::setData(const QModbusDataUnit &unit)
{
    // Announced before any check: the RTU copy applies the same rules to the same units.
    emit setNewData(unit);

    const auto it = m_map.find(unit.registerType());
    if (it == m_map.end() || !it->isValid())
        return false;
    QModbusDataUnit &table = *it;
    const qint64 start = unit.startAddress();
    const qint64 count = unit.valueCount();
    if (count <= 0 || !fits(table, start, count))
        return false;

    const int offset = int(start - table.startAddress());
    const int stored = table.values().size();
    bool changed = false;
    for (int i = 0; i < int(count); ++i) {
        const int index = offset + i;
        const quint16 newValue = unit.value(i);
        const quint16 oldValue = table.value(index);
        if (oldValue != newValue) {
            changed = true;
            if (index < stored) {
                if (m_journaling)
                    m_journal.push_back({ unit.registerType(), int(start) + i, oldValue });
                table.setValue(index, newValue);
            }
        }
    }
    return changed;
}

bool ModbusStorage::setData(QModbusDataUnit::RegisterType type, quint16 address, quint16 value)
{
    return setData(type, address, &value, 1);
}

bool ModbusStorage::setData(QModbusDataUnit::RegisterType type, int start, const quint16 *values, int count)
{
    // A receiver of setNewData that writes again gets values of its own.
    if (m_writingRun)
        return setData(QModbusDataUnit(type, start, QVector<quint16>(values, values + count)));
    // Resized and written in place: the vector is ours alone again once the unit below is gone,
    // unless a receiver kept a copy of it.
    m_runValues.resize(count);
    std::copy(values, values + count, m_runValues.begin());
    const QModbusDataUnit unit(type, start, m_runValues);
    m_writingRun = true;
    const bool changed = setData(unit);
    m_writingRun = false;
    return changed;
}

bool ModbusStorage::data(QModbusDataUnit::RegisterType type, quint16 address, quint16 *value) const
{
    if (!value)
        return false;
    const QModbusDataUnit *stored = table(m_map, type);
    if (!stored || !contains(*stored, address))
        return false;
    *value = stored->value(address - stored->startAddress());
    return true;
}

} // namespace Net::Modbus
