#include "maps/next/RegisterCoding.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/DateParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/param/StringParam.h"
#include "data/tree/param/TimeParam.h"
#include "lib/units/UnitHelper.h"
#include "maps/next/DataUnit.h"
#include "maps/next/SourceRegistry.h"
#include "util/Conversions.h"
#include "util/Logging.h"

#include <QHostAddress>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Net::Modbus::Next {

namespace {

using Data::Tree::DataPoint;
using Data::Tree::DataPointError;
using Data::Tree::DataType;
using Data::Tree::ParamClass;
using Registers = RegisterCoding::Registers;
using Result = RegisterCoding::Result;

constexpr int defaultDateYear = 2020;

bool isIp4Class(ParamClass::Id id)
{
    switch (id) {
    case ParamClass::Ip4Address:
    case ParamClass::Ip4Gateway:
    case ParamClass::Ip4AddressActual:
    case ParamClass::Ip4GatewayActual:
    case ParamClass::CurIp4Netmask:
    case ParamClass::Ip4Nameserver:
    case ParamClass::CurIp4Nameserver:
        return true;
    default:
        return false;
    }
}

bool isIp6Class(ParamClass::Id id)
{
    switch (id) {
    case ParamClass::Ip6Address:
    case ParamClass::Ip6Gateway:
    case ParamClass::Ip6AddressActual:
    case ParamClass::Ip6GatewayActual:
    case ParamClass::CurIp6Netmask:
    case ParamClass::Ip6Nameserver:
    case ParamClass::CurIp6Nameserver:
        return true;
    default:
        return false;
    }
}

// The address settings a master may write as numbers; other address classes are read-only texts.
bool isWritableIp4Class(ParamClass::Id id)
{
    return id == ParamClass::Ip4Address || id == ParamClass::Ip4Gateway || id == ParamClass::Ip4Nameserver;
}

bool isWritableIp6Class(ParamClass::Id id)
{
    return id == ParamClass::Ip6Address || id == ParamClass::Ip6Gateway || id == ParamClass::Ip6Nameserver;
}

Registers twoWords(quint32 value)
{
    return { quint16(value >> 16), quint16(value & 0xFFFF) };
}

// Clamps instead of wrapping, so that a value out of the register's range shows its nearest limit.
template<typename Target>
Target saturated(double value)
{
    constexpr double low = double(std::numeric_limits<Target>::min());
    constexpr double high = double(std::numeric_limits<Target>::max());
    return Target(std::clamp(value, low, high));
}

Registers oneRegister(double value, bool isUnsigned)
{
    if (isUnsigned)
        return { saturated<quint16>(value) };
    return { quint16(saturated<qint16>(value)) };
}

double scale(const DataUnit &unit, RegisterCoding::Format format)
{
    return format.isSi ? double(unit.scaleSi()) : double(unit.scaleIp());
}

Registers encodeFloat64(const DataUnit &unit, const Data::Tree::Float64DataPoint &dataPoint,
    RegisterCoding::Format format)
{
    double value = dataPoint.content().value_or(0.0);
    if (!std::isfinite(value))
        value = 0.0;
    if (!format.isSi)
        value = Lib::Units::UnitHelper::toOtherSystem(value, dataPoint.unitTypeId());
    if (format.is32Bit) {
        const float single = float(value);
        quint32 bits = 0;
        std::memcpy(&bits, &single, sizeof bits);
        return twoWords(bits);
    }
    return RegisterCoding::scaledRegisters(unit, value, format);
}

Registers encodeInt64(const DataUnit &unit, const Data::Tree::Int64DataPoint &dataPoint)
{
    return RegisterCoding::integerRegisters(unit, double(dataPoint.content().value_or(0)));
}

// QVarLengthArray leaves new elements of a plain type unset.
void resizeWithZeros(Registers &registers, int size)
{
    const int kept = std::min(int(registers.size()), size);
    registers.resize(size);
    std::fill(registers.begin() + kept, registers.end(), quint16(0));
}

Registers bytesToRegisters(const QByteArray &bytes)
{
    Registers registers;
    for (int i = 0; i < bytes.size(); i += 2) {
        const quint16 high = quint8(bytes.at(i));
        const quint16 low = i + 1 < bytes.size() ? quint8(bytes.at(i + 1)) : 0;
        registers.append(quint16(high << 8 | low));
    }
    return registers;
}

// A text cut to the bytes that fit, never inside a multi-byte character.
QByteArray fittingText(const QString &text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    qCWarning(logCategoryNetModbus) << "String length exceeds maximum, will be truncated!";
    int cut = maxBytes;
    while (cut > 0 && (quint8(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

Registers encodeString(const DataUnit &unit, const Data::Tree::StringDataPoint &dataPoint)
{
    const QString text = dataPoint.content().value_or(QString());
    const ParamClass::Id id = dataPoint.paramClassId();
    Registers registers;
    if (isIp4Class(id)) {
        QHostAddress address;
        resizeWithZeros(registers, 4);
        if (address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol) {
            const quint32 ip = address.toIPv4Address();
            for (int i = 0; i < 4; ++i)
                registers[i] = quint16(ip >> (24 - 8 * i) & 0xFF);
        }
    } else if (isIp6Class(id)) {
        QHostAddress address;
        resizeWithZeros(registers, 8);
        if (address.setAddress(text)) {
            const Q_IPV6ADDR ip = address.toIPv6Address();
            for (int i = 0; i < 8; ++i)
                registers[i] = quint16(ip[2 * i] << 8 | ip[2 * i + 1]);
        }
    } else if (id == ParamClass::MacAddress) {
        resizeWithZeros(registers, 6);
        bool ok = false;
        const quint64 mac = QString(text).remove(QLatin1Char(':')).toULongLong(&ok, 16);
        if (ok) {
            for (int i = 0; i < 6; ++i)
                registers[i] = quint16(mac >> (40 - 8 * i) & 0xFF);
        }
    } else {
        registers = bytesToRegisters(fittingText(text, 2 * unit.reservedRegisters()));
    }
    // The text keeps to its row: padded with zeros, never longer.
    resizeWithZeros(registers, unit.reservedRegisters());
    return registers;
}

Registers encodeNode(const DataUnit &unit, const Data::Tree::NodeDataPoint &dataPoint, const Data::Tree::Node &mapNode)
{
    const std::optional<int> selected = dataPoint.content();
    if (!selected)
        return { 0 };
    const std::shared_ptr<Data::Tree::Node> node = mapNode.findNodeByEntryId(*selected);
    if (!node)
        return { RegisterCoding::staleSelection };
    if (const std::optional<int> key = unit.registry().key(node->purePath()))
        return { quint16(*key) };
    return { RegisterCoding::staleSelection };
}

Result answer(DataPointError::Id error)
{
    return error == DataPointError::None ? Result::Accepted : Result::Refused;
}

template<typename Param>
Param *writable(const DataUnit &unit)
{
    return dynamic_cast<Param *>(unit.dataPoint().get());
}

quint32 joined(const QVector<quint16> &values)
{
    return quint32(values.at(0)) << 16 | values.at(1);
}

Result decodeFloat64(const DataUnit &unit, const QVector<quint16> &values, RegisterCoding::Format format,
    Data::Tree::Float64Param &param)
{
    double value = 0.0;
    if (format.is32Bit || unit.isTwoRegisters16()) {
        if (values.size() < 2)
            return Result::Refused;
        if (format.is32Bit) {
            value = double(Util::registersToFloat(values.at(1), values.at(0)));
        } else {
            value = unit.isUnsigned() ? double(Util::registersToUInt32(values.at(1), values.at(0)))
                                      : double(Util::registersToInt32(values.at(1), values.at(0)));
        }
    } else {
        value = unit.isUnsigned() ? double(values.at(0)) : double(qint16(values.at(0)));
    }
    if (!format.is32Bit) {
        const double s = scale(unit, format);
        if (s == 0.0)
            return Result::Refused;
        value /= s;
    }
    if (!format.isSi)
        value = Lib::Units::UnitHelper::convert(value, Lib::Units::UnitHelper::otherSystemUnit(param.unitTypeId()),
            param.unitTypeId())
                    .value_or(value);
    if (!std::isfinite(value))
        return Result::Refused;
    return answer(param.setContent(value));
}

Result decodeString(const DataUnit &unit, const QVector<quint16> &values, Data::Tree::StringParam &param)
{
    const int reserved = unit.reservedRegisters();
    const ParamClass::Id id = param.paramClassId();
    if (isWritableIp4Class(id) || isWritableIp6Class(id)) {
        if (values.size() < reserved)
            return Result::Refused;
        const bool ip4 = isWritableIp4Class(id);
        QStringList parts;
        bool allZero = true;
        for (int i = 0; i < reserved; ++i) {
            const quint16 value = values.at(i);
            if (ip4 && value > 255)
                return Result::Refused;
            allZero = allZero && value == 0;
            parts << QString::number(value, ip4 ? 10 : 16);
        }
        // An empty address shows as zeros: all zeros is no address, never "0.0.0.0".
        if (allZero)
            return Result::Refused;
        return answer(param.setContent(parts.join(ip4 ? QLatin1Char('.') : QLatin1Char(':'))));
    }

    // A text ends at its first zero byte or at the end of its row; a write that stops inside the
    // row without a zero byte is incomplete.
    const int available = std::min(int(values.size()), reserved);
    QByteArray bytes;
    bool terminated = false;
    for (int i = 0; i < available && !terminated; ++i) {
        for (const quint8 byte : { quint8(values.at(i) >> 8), quint8(values.at(i) & 0xFF) }) {
            if (byte == 0) {
                terminated = true;
                break;
            }
            bytes.append(char(byte));
        }
    }
    if (!terminated && values.size() < reserved)
        return Result::Refused;
    return answer(param.setContent(QString::fromLatin1(bytes)));
}

} // namespace

std::optional<Registers> RegisterCoding::encode(const DataUnit &unit, Format format, const Data::Tree::Node &mapNode)
{
    DataPoint *dataPoint = unit.dataPoint().get();
    if (!dataPoint)
        return std::nullopt;
    switch (dataPoint->dataTypeId()) {
    case DataType::BoolType:
        if (const auto *typed = dynamic_cast<const Data::Tree::BoolDataPoint *>(dataPoint))
            return Registers { quint16(typed->content().value_or(false) ? 1 : 0) };
        break;
    case DataType::EnumType:
        if (const auto *typed = dynamic_cast<const Data::Tree::EnumDataPoint *>(dataPoint))
            return Registers { quint16(typed->content().value_or(0) & 0xFFFF) };
        break;
    case DataType::Float64Type:
        if (const auto *typed = dynamic_cast<const Data::Tree::Float64DataPoint *>(dataPoint))
            return encodeFloat64(unit, *typed, format);
        break;
    case DataType::StringType:
        if (const auto *typed = dynamic_cast<const Data::Tree::StringDataPoint *>(dataPoint))
            return encodeString(unit, *typed);
        break;
    case DataType::Int64Type:
        if (const auto *typed = dynamic_cast<const Data::Tree::Int64DataPoint *>(dataPoint))
            return encodeInt64(unit, *typed);
        break;
    case DataType::DateType:
        if (const auto *typed = dynamic_cast<const Data::Tree::DateDataPoint *>(dataPoint)) {
            QDate date = typed->content().value_or(QDate());
            if (!date.isValid())
                date = QDate(defaultDateYear, 1, 1);
            return Registers { quint16(date.year()), quint16(date.month()), quint16(date.day()) };
        }
        break;
    case DataType::TimeType:
        if (const auto *typed = dynamic_cast<const Data::Tree::TimeDataPoint *>(dataPoint)) {
            QTime time = typed->content().value_or(QTime(0, 0));
            if (!time.isValid())
                time = QTime(0, 0);
            return Registers { quint16(time.hour()), quint16(time.minute()), quint16(time.second()) };
        }
        break;
    case DataType::NodeType:
        if (const auto *typed = dynamic_cast<const Data::Tree::NodeDataPoint *>(dataPoint))
            return encodeNode(unit, *typed, mapNode);
        break;
    }
    return std::nullopt;
}

Registers RegisterCoding::scaledRegisters(const DataUnit &unit, double value, Format format)
{
    const double scaled = std::round(value * scale(unit, format));
    if (unit.isTwoRegisters16()) {
        if (unit.isUnsigned())
            return twoWords(saturated<quint32>(scaled));
        return twoWords(quint32(saturated<qint32>(scaled)));
    }
    return oneRegister(scaled, unit.isUnsigned());
}

Registers RegisterCoding::integerRegisters(const DataUnit &unit, double value)
{
    if (unit.reservedRegisters() >= 2)
        return twoWords(quint32(saturated<qint32>(value)));
    return oneRegister(value, unit.isUnsigned());
}

RegisterCoding::Result RegisterCoding::decode(const DataUnit &unit, const QVector<quint16> &values, Format format,
    Data::Tree::Node &mapNode)
{
    DataPoint *dataPoint = unit.dataPoint().get();
    if (!dataPoint || dataPoint->dataPointTypeId() != Data::Tree::DataPointType::ParamType)
        return Result::Ignored;
    if (values.isEmpty())
        return Result::Refused;
    // A master that writes back what it read changes nothing, although decoding would not give the
    // stored value back in every coding: an empty address shows as zeros, a 32-bit float and a
    // scaled integer are rounded, a long text is cut to its row.
    if (const auto shown = encode(unit, format, mapNode);
        shown && values.size() >= shown->size() && std::equal(shown->cbegin(), shown->cend(), values.cbegin()))
        return Result::Accepted;
    switch (dataPoint->dataTypeId()) {
    case DataType::BoolType:
        if (auto *param = writable<Data::Tree::BoolParam>(unit))
            return answer(param->setContent(values.at(0) != 0));
        break;
    case DataType::EnumType:
        if (auto *param = writable<Data::Tree::EnumParam>(unit))
            return answer(param->setContent(int(values.at(0))));
        break;
    case DataType::Float64Type:
        if (auto *param = writable<Data::Tree::Float64Param>(unit))
            return decodeFloat64(unit, values, format, *param);
        break;
    case DataType::StringType:
        if (auto *param = writable<Data::Tree::StringParam>(unit))
            return decodeString(unit, values, *param);
        break;
    case DataType::Int64Type:
        if (auto *param = writable<Data::Tree::Int64Param>(unit)) {
            if (unit.reservedRegisters() >= 2) {
                if (values.size() < 2)
                    return Result::Refused;
                return answer(param->setContent(qint64(qint32(joined(values)))));
            }
            const qint64 value = unit.isUnsigned() ? qint64(values.at(0)) : qint64(qint16(values.at(0)));
            return answer(param->setContent(value));
        }
        break;
    case DataType::DateType:
        if (auto *param = writable<Data::Tree::DateParam>(unit)) {
            if (values.size() < 3)
                return Result::Refused;
            const QDate date(values.at(0), values.at(1), values.at(2));
            if (!date.isValid())
                return Result::Refused;
            return answer(param->setContent(date));
        }
        break;
    case DataType::TimeType:
        if (auto *param = writable<Data::Tree::TimeParam>(unit)) {
            if (values.size() < 3)
                return Result::Refused;
            const QTime time(values.at(0), values.at(1), values.at(2));
            if (!time.isValid())
                return Result::Refused;
            return answer(param->setContent(time));
        }
        break;
    case DataType::NodeType:
        if (auto *param = writable<Data::Tree::NodeParam>(unit)) {
            const int key = values.at(0);
            if (key == 0)
                return answer(param->setContent(std::nullopt));
            const Data::Tree::PurePath *path = unit.registry().path(key);
            if (!path)
                return Result::Refused;
            const std::shared_ptr<Data::Tree::Node> node = mapNode.getNode(*path);
            if (!node)
                return Result::Refused;
            return answer(param->setContent(node->entryId()));
        }
        break;
    }
    return Result::Ignored;
}

} // namespace Net::Modbus::Next
