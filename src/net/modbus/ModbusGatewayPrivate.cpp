#include "net/modbus/ModbusGatewayPrivate.h"

#include <QVector>

namespace Net::Modbus {

namespace {

constexpr int maxDataSize = 252;

quint16 wordAt(const QByteArray &bytes, int index)
{
    return quint16((quint8(bytes.at(index)) << 8) | quint8(bytes.at(index + 1)));
}

bool decodeBits(const QModbusResponse &response, QModbusDataUnit *data)
{
    const QByteArray bytes = response.data();
    if (bytes.size() < QModbusResponse::minimumDataSize(response))
        return false;
    const int byteCount = quint8(bytes.at(0));
    if (byteCount != bytes.size() - 1)
        return false;

    // setValue ignores positions outside the unit's value list.
    for (int i = 0; i < int(data->valueCount()) && i / 8 < byteCount; ++i)
        data->setValue(i, (quint8(bytes.at(1 + i / 8)) >> (i % 8)) & 1u);
    data->setRegisterType(
        response.functionCode() == QModbusPdu::ReadCoils ? QModbusDataUnit::Coils : QModbusDataUnit::DiscreteInputs);
    return true;
}

bool decodeRegisters(const QModbusResponse &response, QModbusDataUnit *data)
{
    const QByteArray bytes = response.data();
    if (bytes.size() < QModbusResponse::minimumDataSize(response))
        return false;
    const int byteCount = quint8(bytes.at(0));
    if (byteCount != bytes.size() - 1 || byteCount % 2 != 0)
        return false;

    QVector<quint16> values;
    for (int i = 1; i < bytes.size(); i += 2)
        values.append(wordAt(bytes, i));
    data->setValues(values);
    data->setValueCount(uint(values.size()));
    data->setRegisterType(response.functionCode() == QModbusPdu::ReadInputRegisters
            ? QModbusDataUnit::InputRegisters
            : QModbusDataUnit::HoldingRegisters);
    return true;
}

bool decodeSingleWrite(const QModbusResponse &response, QModbusDataUnit *data)
{
    const QByteArray bytes = response.data();
    if (bytes.size() != QModbusResponse::minimumDataSize(response))
        return false;
    const quint16 address = wordAt(bytes, 0);
    const quint16 value = wordAt(bytes, 2);
    const bool isCoil = response.functionCode() == QModbusPdu::WriteSingleCoil;
    if (isCoil && value != 0xFF00 && value != 0x0000)
        return false;
    data->setStartAddress(address);
    data->setValues({ value });
    data->setValueCount(1);
    data->setRegisterType(isCoil ? QModbusDataUnit::Coils : QModbusDataUnit::HoldingRegisters);
    return true;
}

bool decodeMultipleWrite(const QModbusResponse &response, QModbusDataUnit *data)
{
    const QByteArray bytes = response.data();
    if (bytes.size() != QModbusResponse::minimumDataSize(response))
        return false;
    const quint16 address = wordAt(bytes, 0);
    const quint16 count = wordAt(bytes, 2);
    const bool isCoils = response.functionCode() == QModbusPdu::WriteMultipleCoils;
    if (!isCoils && (count < 1 || count > 123))
        return false;
    data->setStartAddress(address);
    data->setValueCount(count);
    data->setRegisterType(isCoils ? QModbusDataUnit::Coils : QModbusDataUnit::HoldingRegisters);
    return true;
}

} // namespace

bool ModbusGatewayPrivate::processResponse(const QModbusResponse &response, QModbusDataUnit *data) const
{
    if (!data || !response.isValid() || response.isException() || response.dataSize() > maxDataSize) {
        return false;
    }
    switch (response.functionCode()) {
    case QModbusPdu::ReadCoils:
    case QModbusPdu::ReadDiscreteInputs:
        return decodeBits(response, data);
    case QModbusPdu::ReadHoldingRegisters:
    case QModbusPdu::ReadInputRegisters:
    case QModbusPdu::ReadWriteMultipleRegisters:
        return decodeRegisters(response, data);
    case QModbusPdu::WriteSingleCoil:
    case QModbusPdu::WriteSingleRegister:
        return decodeSingleWrite(response, data);
    case QModbusPdu::WriteMultipleCoils:
    case QModbusPdu::WriteMultipleRegisters:
        return decodeMultipleWrite(response, data);
    default:
        return false;
    }
}

} // namespace Net::Modbus
