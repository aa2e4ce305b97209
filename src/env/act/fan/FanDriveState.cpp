#include "env/act/fan/FanDriveState.h"

#include "data/tree/node/Node.h"
#include "data/tree/point/Int64DataPoint.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/act/fan/FanDriveManager.h"

#include <algorithm>

namespace Env::Act::Fan {

using Data::Tree::BoolProcessData;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;

FanDriveState::FanDriveState(std::shared_ptr<Data::Tree::Node> node, FanDriveManager *manager)
    : TreeProcessor(std::move(node))
    , m_manager(manager)
{
}

FanDriveState::~FanDriveState()
{
    m_startupValidator.reset();
    m_startupModel.reset();
}

void FanDriveState::updateFanActive()
{
    m_manager->updateFanActive();
}

void FanDriveState::updateFanAirVolume()
{
    m_manager->updateFanAirVolume();
}

void FanDriveState::updateFanFeatures()
{
    m_manager->updateFanInverseAvail();
    m_manager->updateFanBreakFreeAvail();
}

void FanDriveState::setStartupModel(std::unique_ptr<QAbstractItemModel> model)
{
    m_startupModel = std::move(model);
}

void FanDriveState::setStartupValidator(std::unique_ptr<QObject> validator)
{
    m_startupValidator = std::move(validator);
}

void FanDriveState::bindUnits(UnitPoints &units, const std::vector<std::shared_ptr<Data::Tree::Node>> &nodes)
{
    releaseUnits(units);
    units.airVolumes.reserve(nodes.size());
    units.actives.reserve(nodes.size());
    for (const auto &unit : nodes) {
        units.airVolumes.push_back(Data::Tree::dataPointOf<Float64ProcessData>(unit, ParamClass::FanAirVolume));
        units.actives.push_back(Data::Tree::dataPointOf<BoolProcessData>(unit, ParamClass::FanActive));
    }
    for (const auto &point : units.airVolumes) {
        if (point)
            units.connections.push_back(
                connect(point.get(), &Float64ProcessData::contentChanged, this, &FanDriveState::updateFanAirVolume));
    }
    for (const auto &point : units.actives) {
        if (point)
            units.connections.push_back(
                connect(point.get(), &BoolProcessData::contentChanged, this, &FanDriveState::updateFanActive));
    }
}

void FanDriveState::releaseUnits(UnitPoints &units)
{
    for (const auto &connection : units.connections)
        disconnect(connection);
    units.connections.clear();
    units.airVolumes.clear();
    units.actives.clear();
}

std::optional<double> FanDriveState::airVolumeMean(const AirVolumes &airVolumes)
{
    if (airVolumes.empty())
        return std::nullopt;
    double sum = 0.0;
    for (const auto &point : airVolumes) {
        if (point && point->unitTypeId() == UnitType::Percent)
            sum += point->content().value_or(0.0);
    }
    return sum / double(airVolumes.size());
}

bool FanDriveState::anyActive(const Actives &actives)
{
    return std::any_of(actives.cbegin(), actives.cend(),
        [](const auto &point) { return point && point->content() == true; });
}

std::optional<long long> FanDriveState::countOf(const Data::Tree::Int64DataPoint *count)
{
    if (!count || count->unitTypeId() != UnitType::Count)
        return std::nullopt;
    return count->content();
}

} // namespace Env::Act::Fan
