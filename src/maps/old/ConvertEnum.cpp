/*
 * Translates one enumeration parameter between program ids and register codes. The parameter's
 * class picks a map and a checking enum, the same pair for both directions. A read looks the id up
 * as the map's key; a write checks the code against the enum first and then searches the map by
 * value.
 */
#include "maps/old/ConvertEnum.h"

#include "data/tree/param/EnumParam.h"
#include "maps/old/ServerRegister.h"

#include <QMetaEnum>

namespace Net::Modbus::Old {

namespace {

using Data::Tree::ParamClass;

// One class's numbering: its map and the name of the ServerRegister enum that lists the codes a
// write may carry. Both are null together.
struct EnumCoding
{
    const ConvertEnum::CodeMap *map;
    const char *checkingEnum;
};

// Null map: the class passes its ids through.
EnumCoding enumCodingOf(ParamClass::Id paramClass)
{
    switch (paramClass) {
    case ParamClass::OperatingMode:
        return { &ConvertEnum::m_operatingMode, "OperatingModeExt" };
    case ParamClass::Refrigerant:
        return { &ConvertEnum::m_refrigerant, "RefrigerantExt" };
    case ParamClass::ModbusRtuBaudrate:
        return { &ConvertEnum::m_baudrate, "BaudRateExt" };
    case ParamClass::ModbusRtuFraming:
        return { &ConvertEnum::m_framing, "FramingExt" };
    case ParamClass::HeatExchanger:
        return { &ConvertEnum::m_heatExchanger, "HeatExchangerExt" };
    case ParamClass::UnitSystem:
        return { &ConvertEnum::m_unitSystem, "UnitSystemExt" };
    default:
        return { nullptr, nullptr };
    }
}

bool isDeclaredCode(const char *enumName, int code)
{
    // The enum is found by name at run time; a name the meta-object does not know gives index -1,
    // which refuses every code.
    const QMetaObject &meta = ServerRegister::staticMetaObject;
    const int index = meta.indexOfEnumerator(enumName);
    return index >= 0 && meta.enumerator(index).valueToKey(code) != nullptr;
}

// Program ids n map to n - 1 for the first count ids.
ConvertEnum::CodeMap shiftedByOne(int count)
{
    ConvertEnum::CodeMap map;
    // With count 5, ids 1 to 5 take codes 0 to 4.
    for (int id = 1; id <= count; ++id)
        map.emplace(id, id - 1);
    return map;
}

} // namespace

const ConvertEnum::CodeMap ConvertEnum::m_operatingMode = shiftedByOne(5);
const ConvertEnum::CodeMap ConvertEnum::m_refrigerant = shiftedByOne(26);
// No id has code 1, so writing 1 changes nothing.
const ConvertEnum::CodeMap ConvertEnum::m_heatExchanger = { { 1, 0 }, { 2, 2 } };
// The program has no 76800 Bd: code 7 stays without an entry.
const ConvertEnum::CodeMap ConvertEnum::m_baudrate
    = { { 1, 0 }, { 2, 1 }, { 3, 2 }, { 4, 3 }, { 5, 4 }, { 6, 5 }, { 7, 6 }, { 8, 8 } };
const ConvertEnum::CodeMap ConvertEnum::m_framing = { { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 0 } };
const ConvertEnum::CodeMap ConvertEnum::m_unitSystem = { { 1, 0 }, { 2, 1 } };

quint16 ConvertEnum::convertFromDataPoints(const Points &points)
{
    if (points.empty())
        return 0;
    const auto *param = dynamic_cast<const Data::Tree::EnumParam *>(points.front().dataPoint().get());
    const auto content = param ? param->content() : std::nullopt;
    if (!content)
        return 0;
    const EnumCoding coding = enumCodingOf(param->paramClassId());
    // Ids beyond the register saturate: -1 reads 0 and 70000 reads 65535.
    if (!coding.map)
        return quint16(qBound(0, *content, 0xFFFF));
    // An id without an entry reads 0, just like an id whose code is 0.
    const auto found = coding.map->find(*content);
    return found == coding.map->end() ? 0 : quint16(found->second);
}

void ConvertEnum::convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value)
{
    auto *param = dynamic_cast<Data::Tree::EnumParam *>(dataPoint.get());
    if (!param)
        return;
    const EnumCoding coding = enumCodingOf(param->paramClassId());
    if (!coding.map) {
        param->setContent(int(value));
        return;
    }
    if (!isDeclaredCode(coding.checkingEnum, value))
        return;
    // Codes are distinct within each map, so the first match is the only one: baud rate code 6
    // gives id 7, code 8 gives id 8.
    for (const auto &[id, code] : *coding.map) {
        if (code == value) {
            param->setContent(id);
            return;
        }
    }
}

} // namespace Net::Modbus::Old
