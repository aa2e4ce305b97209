#include "net/canbus/canopen/DawSprayPdo.h"

#include "net/canbus/canopen/CanOpenNmt.h"
#include "net/canbus/co/Nmt.h"
#include "net/canbus/co/ObjectDictionary.h"

#include "data/DataStore.h"
#include "data/enum/MediumDimension.h"
#include "data/enum/UnitSystem.h"
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "lib/units/UnitHelper.h"
#include "util/Logging.h"

#include <cmath>
#include <limits>

namespace Net::Canbus::Canopen {

using Data::Tree::dataPointOf;

namespace {

using Data::Tree::ParamClass;

} // namespace

DawSprayPdo::DawSprayPdo(Data::DataStore *dataStore, CanOpenNmt *nmt, std::chrono::milliseconds interval)
    : TreeProcessor(dataStore->rootNode())
    , m_nmt(nmt)
    , m_dictionary(&nmt->nmtService()->dictionary())
{
    namespace Paths = Data::Tree::Paths;
    const auto root = node();
    m_mediumDimension
        = dataPointOf<Data::Tree::EnumProcessData>(root, Paths::heatExchangerCoilsCoil(0), ParamClass::MediumDimension);
    const Data::Tree::PurePath &forCoil = Paths::motorManagementRegulationForCoil(0);
    m_curPressSp = dataPointOf<Data::Tree::Float64ProcessData>(root, forCoil, ParamClass::CurPressSp);
    m_curTempSp = dataPointOf<Data::Tree::Float64ProcessData>(root, forCoil, ParamClass::CurTempSp);
    m_curPressPv = dataPointOf<Data::Tree::Float64ProcessData>(root, forCoil, ParamClass::CurPressPv);
    m_curTempPv = dataPointOf<Data::Tree::Float64ProcessData>(root, forCoil, ParamClass::CurTempPv);
    m_fanCv = dataPointOf<Data::Tree::Float64ProcessData>(root, Paths::motorManagementRegulationForFanGroupFanCv(0),
        ParamClass::FanCv);
    m_unitSystem = dataPointOf<Data::Tree::EnumParam>(root, Paths::locale(), ParamClass::UnitSystem);

    if (m_mediumDimension)
        connect(m_mediumDimension.get(), &Data::Tree::EnumProcessData::contentChanged, this,
            &DawSprayPdo::onMediumDimensionChanged);
    if (m_fanCv)
        connect(m_fanCv.get(), &Data::Tree::Float64ProcessData::contentChanged, this, &DawSprayPdo::onFanCvChanged);
    writeAll();
    onMediumDimensionChanged();
    if (m_unitSystem)
        connect(m_unitSystem.get(), &Data::Tree::EnumParam::contentChanged, this, &DawSprayPdo::onUnitSystemChanged);

    m_tpdoTimer.setSingleShot(true);
    m_tpdoTimer.setTimerType(Qt::VeryCoarseTimer);
    m_tpdoTimer.setInterval(interval);
    connect(&m_tpdoTimer, &QTimer::timeout, this, &DawSprayPdo::onTpdoEvent);
    m_tpdoTimer.start();
}

DawSprayPdo::~DawSprayPdo() = default;

int DawSprayPdo::mediumDimension() const
{
    const auto content = m_mediumDimension ? m_mediumDimension->content() : std::nullopt;
    return content.value_or(Data::Enum::MediumDimension::Temperature);
}

void DawSprayPdo::onMediumDimensionChanged()
{
    using Data::Tree::Float64ProcessData;
    const auto follow = [this](const std::shared_ptr<Float64ProcessData> &dataPoint, void (DawSprayPdo::*slot)()) {
        if (dataPoint)
            connect(dataPoint.get(), &Float64ProcessData::contentChanged, this, slot, Qt::UniqueConnection);
    };
    const auto leave = [this](const std::shared_ptr<Float64ProcessData> &dataPoint) {
        if (dataPoint)
            disconnect(dataPoint.get(), &Float64ProcessData::contentChanged, this, nullptr);
    };
    switch (mediumDimension()) {
    case Data::Enum::MediumDimension::Temperature:
        follow(m_curTempSp, &DawSprayPdo::onCurTempSpChanged);
        follow(m_curTempPv, &DawSprayPdo::onCurTempPvChanged);
        leave(m_curPressSp);
        leave(m_curPressPv);
        break;
    case Data::Enum::MediumDimension::Pressure:
        follow(m_curPressSp, &DawSprayPdo::onCurPressSpChanged);
        follow(m_curPressPv, &DawSprayPdo::onCurPressPvChanged);
        leave(m_curTempSp);
        leave(m_curTempPv);
        break;
    default:
        break;
    }
}

void DawSprayPdo::onCurPressSpChanged()
{
    writeObject(m_curPressSp, setpointIndex);
}

void DawSprayPdo::onCurPressPvChanged()
{
    writeObject(m_curPressPv, processValueIndex);
}

void DawSprayPdo::onCurTempPvChanged()
{
    writeObject(m_curTempPv, processValueIndex);
}

void DawSprayPdo::onCurTempSpChanged()
{
    writeObject(m_curTempSp, setpointIndex);
}

void DawSprayPdo::onFanCvChanged()
{
    // The same scale as the full refresh, so that the device reads one unit only.
    writeObject(m_fanCv, fanCvIndex);
}

void DawSprayPdo::onUnitSystemChanged()
{
    writeAll();
}

void DawSprayPdo::writeAll()
{
    switch (mediumDimension()) {
    case Data::Enum::MediumDimension::Temperature:
        writeObject(m_curTempPv, processValueIndex);
        writeObject(m_curTempSp, setpointIndex);
        break;
    case Data::Enum::MediumDimension::Pressure:
        writeObject(m_curPressSp, setpointIndex);
        writeObject(m_curPressPv, processValueIndex);
        break;
    default:
        break;
    }
    writeObject(m_fanCv, fanCvIndex);
}

void DawSprayPdo::writeObject(const std::shared_ptr<Data::Tree::Float64ProcessData> &dataPoint, quint16 index)
{
    qint32 raw = 0;
    const std::optional<double> content = dataPoint ? dataPoint->content() : std::nullopt;
    if (content && std::isfinite(*content)) {
        double value = static_cast<float>(*content);
        // An empty unit system counts as SI here as on the configuration side.
        const auto unitSystem = m_unitSystem ? m_unitSystem->content() : std::nullopt;
        if (unitSystem == Data::Enum::UnitSystem::IpUnits) {
            const auto unit = dataPoint->unitTypeId();
            value = Lib::Units::UnitHelper::convert(value, unit, Lib::Units::UnitHelper::imperialUnit(unit))
                        .value_or(value);
        }
        // Rounded half away from zero, limited to what the object holds.
        const double scaled = std::round(value * scale);
        constexpr double low = std::numeric_limits<qint32>::min();
        constexpr double high = std::numeric_limits<qint32>::max();
        raw = static_cast<qint32>(scaled < low ? low : scaled > high ? high : scaled);
    }
    if (!m_dictionary->setValue<qint32>(index, 0, raw))
        qCWarning(logCategoryEnvDevDawSpray).noquote()
            << "Cannot write object" << QString::number(index, 16) << "of the master's dictionary";
}

void DawSprayPdo::onTpdoEvent()
{
    m_nmt->nmtService()->onTpdoEvent(1);
    m_nmt->nmtService()->onTpdoEvent(2);
    m_tpdoTimer.start();
}

} // namespace Net::Canbus::Canopen
