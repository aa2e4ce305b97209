/*
 * Scales a fan group's output value onto the range of its analog drive. Both inputs lead to the
 * same update, which reads them anew and writes the result, so no intermediate value can grow
 * stale.
 */
#include "regl/fangroup/FanDriveCvCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/CatalogueIndex.h"
#include "regl/blocks/SimpleAnalogSignalCore.h"
#include "regl/blocks/UnitValues.h"
#include "util/Disconnector.h"

#include <algorithm>

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

} // namespace

FanDriveCvCore::FanDriveCvCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_fanDriveCv(dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::FanDriveCv))
    , m_fanDriveCvMax(dataPointOf<Data::Tree::Float64Param>(node, ParamClass::FanDriveCvMax))
{
    // For a group outside the catalogue the path is not built and m_outputFanGroupCv stays null.
    if (node && isCatalogueIndex("fan group", nodeSubidx(), Paths::fanGroupCount)) {
        m_outputFanGroupCv = dataPointOf<Data::Tree::Float64ProcessData>(node,
            Paths::motorManagementRegulationForFanGroup(nodeSubidx()), ParamClass::OutputFanGroupCv);
    }
    m_analogSignal
        = std::make_unique<SimpleAnalogSignalCore>(node, ParamClass::FanDriveCv, Data::Tree::NodeClass::FanDriveCv);
    // The connections are members declared after the data points, so they are destroyed before the
    // pointers to those are released.
    if (m_fanDriveCvMax) {
        m_fanDriveCvMaxConnection = std::make_unique<Util::Disconnector>(connect(m_fanDriveCvMax.get(),
            &Data::Tree::Float64Param::contentChanged, this, &FanDriveCvCore::onFanDriveCvMaxChanged));
    }
    if (m_outputFanGroupCv) {
        m_outputFanGroupCvConnection = std::make_unique<Util::Disconnector>(connect(m_outputFanGroupCv.get(),
            &Data::Tree::Float64ProcessData::contentChanged, this, &FanDriveCvCore::onOutputFanGroupCvChanged));
    }
    // A group value that already stands drives the output at once.
    updateFanDriveCv();
}

FanDriveCvCore::~FanDriveCvCore() = default;

void FanDriveCvCore::onFanDriveCvMaxChanged()
{
    updateFanDriveCv();
}

void FanDriveCvCore::onOutputFanGroupCvChanged()
{
    updateFanDriveCv();
}

std::optional<double> FanDriveCvCore::fanDriveCv() const
{
    const auto output = percentValue(m_outputFanGroupCv.get());
    const auto max = percentValue(m_fanDriveCvMax.get());
    // A missing maximum gives no value instead of an assumed full range. With an output of 50 %, a
    // maximum of 80 % gives 40 % and one of -80 % gives -40 %. An output of 120 % with a maximum
    // of 80 % would give 96 % and is cut to 80 %. Ordering the two ends also meets the demand of
    // std::clamp that the lower bound is not above the upper one.
    if (!output || !max)
        return std::nullopt;
    // A negative maximum swaps the ends of the range.
    return std::clamp(*output / 100.0 * *max, std::min(0.0, *max), std::max(0.0, *max));
}

void FanDriveCvCore::updateFanDriveCv()
{
    setMetricValue(m_fanDriveCv.get(), fanDriveCv(), Env::Sen::QuantityUnits::percent());
}

} // namespace Regl
