/*
 * Turns the hours a fan ran in each modulation band, and the hours it reports in total, into an
 * estimate of the life it has left. The constructor looks up the inputs and outputs in the data
 * tree and subscribes to the inputs; each change then runs the whole estimate again from the
 * current contents. No estimate is made during construction, so the outputs are first set when an
 * input changes.
 */
#include "data/health/EcFanRemainingLifetime.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "util/Logging.h"

#include <algorithm>
#include <cmath>

namespace Data::Health {

using Data::Tree::Float64ProcessData;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr float nominalLifetimeHours = 40000.0F;

// A fan lasts longer the lower it runs: 1 + (7 − j) / 8 for band j.
double remainingLifetimeFactor(int band)
{
    // Counted from 0, band 3 gives 1 + (8 - 1 - 3) / 8 = 1.5. The cast to double keeps the
    // division from being done in integers.
    return 1.0 + double(Paths::modulationLevelDistributionCount - 1 - band) / Paths::modulationLevelDistributionCount;
}

} // namespace

EcFanRemainingLifetime::EcFanRemainingLifetime(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
    , m_remainingHours(Data::Tree::dataPointOf<Int64ProcessData>(this->node(), ParamClass::EcFanRemainingLifetimeHour))
    , m_remainingPercent(
          Data::Tree::dataPointOf<Float64ProcessData>(this->node(), ParamClass::EcFanRemainingLifetimePercent))
{
    const int fan = nodeSubidx();
    // Returning here leaves no input connected, so no estimate is ever made for such a node.
    if (!this->node() || fan < 0 || fan >= Paths::fanCount) {
        qCWarning(logCategoryDataHealth) << "No EC fan with index" << fan << "to estimate";
        return;
    }
    m_operatingTime = Data::Tree::dataPointOf<Int64ProcessData>(this->node(), Paths::envActuatorsEcFan(fan),
        ParamClass::EcFanOperatingTime);
    m_bins.reserve(Paths::modulationLevelDistributionCount);
    for (int band = 0; band < Paths::modulationLevelDistributionCount; ++band) {
        auto hours = Data::Tree::dataPointOf<Int64ProcessData>(this->node(),
            Paths::motorManagementFeaturesPredictiveMaintenanceForFanModulationLevelDistribution8(fan, band),
            ParamClass::EcFanModulationLevelDistribution);
        // A band without a data point is left out of both sums. Positions in m_bins may then
        // differ from band numbers, which is why each entry carries its band.
        if (!hours)
            continue;
        // Connected before the pointer is moved into m_bins, since hours is empty afterwards.
        connect(hours.get(), &Int64ProcessData::contentChanged, this,
            &EcFanRemainingLifetime::onModulationLevelDistributionChanged);
        m_bins.emplace_back(band, std::move(hours));
    }
    if (m_operatingTime)
        connect(m_operatingTime.get(), &Int64ProcessData::contentChanged, this,
            &EcFanRemainingLifetime::onEcFanOperatingTimeChanged);
}

EcFanRemainingLifetime::~EcFanRemainingLifetime() = default;

void EcFanRemainingLifetime::onModulationLevelDistributionChanged()
{
    estimate();
}

void EcFanRemainingLifetime::onEcFanOperatingTimeChanged()
{
    estimate();
}

// With 1000 h in band 0 and 1000 h in band 7 the factor is (1875 + 1000) / 2000 = 1.4375 and the
// expected life 57,500 h. After 2000 reported hours 55,500 h are left, about 96.5 %.
void EcFanRemainingLifetime::estimate()
{
    const float lifetime = meanFactor() * nominalLifetimeHours;
    const auto operatingTime = float(Data::Tree::contentOf(m_operatingTime).value_or(0));
    // A fan that outlived its expected life shows 0 hours and 0 %, not negative values.
    const float remaining = std::max(lifetime - operatingTime, 0.0F);
    if (m_remainingHours) {
        m_remainingHours->setContent(qint64(std::llround(remaining)));
        qCDebug(logCategoryDataHealth) << "Remaining Lifetime in Hours:" << m_remainingHours;
    }
    if (m_remainingPercent) {
        m_remainingPercent->setContent(double(remaining / lifetime) * 100.0);
        qCDebug(logCategoryDataHealth) << "Remaining Lifetime in Percent:" << m_remainingPercent;
    }
}

float EcFanRemainingLifetime::meanFactor() const
{
    qint64 hours = 0;
    double weighted = 0.0;
    for (const auto &[band, bin] : m_bins) {
        const qint64 binHours = bin->content().value_or(0);
        hours += binHours;
        weighted += double(float(remainingLifetimeFactor(band) * double(binHours)));
    }
    // Without hours the factor stays 1 and the division by zero is skipped, so a new fan starts
    // from the nominal life.
    float factor = weighted > 0.0 ? float(weighted) : 1.0F;
    if (hours > 0)
        factor /= float(hours);
    return factor;
}

} // namespace Data::Health
