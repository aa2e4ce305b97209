/*
 * Counts the time a level stays in its band. A derived class reports level changes through
 * evaluate(), which runs or pauses the stopwatch; the update timer refreshes the published hours
 * and marks the bin dirty, and the owner later calls storeIfDirty(). start() has to come last in
 * the derived constructor, since it already calls the virtual level().
 */
#include "data/health/BandBin.h"

#include "data/tree/UnitType.h"
#include "data/tree/process/Int64ProcessData.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Data::Health {

using Data::Tree::Int64ProcessData;
using std::chrono::seconds;

namespace {

constexpr int bandBinWidth = 1250;
constexpr int bandBinTop = 10000;
constexpr int bandBinCount = 8;

} // namespace

BandBin::BandBin(std::shared_ptr<Data::Tree::Node> node, int lower, int upper, std::chrono::milliseconds updateInterval)
    : TreeProcessor(std::move(node))
    , m_lower(lower)
    , m_upper(upper)
{
    connect(&m_updateTimer, &QTimer::timeout, this, &BandBin::onUpdateTimerExpired);
    m_updateTimer.setInterval(updateInterval);
}

BandBin::~BandBin() = default;

int BandBin::lowerBound(int binIndex)
{
    return (binIndex - 1) * bandBinWidth;
}

int BandBin::upperBound(int binIndex)
{
    // Band 1 is 0 to 1249 and band 8 is 8750 to 10000; only the last includes its round upper end,
    // so no level belongs to two bands.
    return binIndex == bandBinCount ? bandBinTop : binIndex * bandBinWidth - 1;
}

bool BandBin::updateAndStore()
{
    update();
    return m_minutes == 0 || write(m_minutes);
}

void BandBin::storeIfDirty()
{
    // Cleared first, so that a bin not written in this round is not made dirty by a later
    // storeNotCommitted().
    m_writtenUncommitted = false;
    if (m_dirty && updateAndStore()) {
        m_dirty = false;
        m_writtenUncommitted = true;
    }
}

void BandBin::storeNotCommitted()
{
    m_dirty = m_dirty || m_writtenUncommitted;
    m_writtenUncommitted = false;
}

void BandBin::addMinutes(qint64 minutes)
{
    m_stopwatch.update();
    // The running state is noted before reset() and restored after it, so handed-over time does
    // not end a count in progress.
    const bool running = m_stopwatch.isRunning();
    m_stopwatch.reset(m_stopwatch.elapsed() + seconds(minutes * 60));
    if (running)
        m_stopwatch.resume();
    update();
}

void BandBin::start(std::shared_ptr<Int64ProcessData> hours, qint64 storedMinutes)
{
    m_hours = std::move(hours);
    m_stopwatch.reset(seconds(storedMinutes * 60));
    m_minutes = storedMinutes;
    publish();
    evaluate();
}

void BandBin::evaluate()
{
    if (isInBin()) {
        // An active timer is left alone: starting it again at each level change would keep pushing
        // its expiry back.
        if (!m_updateTimer.isActive())
            m_updateTimer.start();
        m_stopwatch.resume();
    } else {
        // The timer runs on until its next expiry, which publishes the total and stops it.
        m_stopwatch.pause();
    }
}

std::optional<int> BandBin::roundedLevel(float hundredths)
{
    const float rounded = std::round(hundredths);
    // The largest int rounds up to 2147483648 as a float, which int cannot hold, so the upper
    // bound is the negated minimum, tested with >=.
    if (!std::isfinite(rounded) || rounded < float(std::numeric_limits<int>::min())
        || rounded >= -float(std::numeric_limits<int>::min()))
        return std::nullopt;
    return int(rounded);
}

void BandBin::onUpdateTimerExpired()
{
    evaluate();
    update();
    if (!isInBin())
        m_updateTimer.stop();
    m_dirty = true;
}

bool BandBin::isInBin() const
{
    if (!m_hours)
        return false;
    const auto current = level();
    return current && *current >= m_lower && *current <= m_upper;
}

void BandBin::update()
{
    m_stopwatch.update();
    m_minutes = m_stopwatch.elapsed().count() / 60;
    publish();
}

void BandBin::publish()
{
    if (!m_hours)
        return;
    const bool inHours = m_hours->unitTypeId() == Data::Tree::UnitType::Hour;
    m_hours->setContent(inHours ? Int64ProcessData::ContentType(m_stopwatch.elapsed().count() / 3600) : std::nullopt);
}

} // namespace Data::Health
