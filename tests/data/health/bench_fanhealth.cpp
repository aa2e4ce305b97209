// What the fan statistics cost in the main thread with 24 EC fans and both fan groups, on a copy
// of the default permanent log in a temporary folder on disk: one storeAll with every bin dirty,
// and one reload of the EC fan distribution after an identity change. Run by hand:
//   cmake --build build --target bench_fanhealth && build/tests/bench_fanhealth
#include "HealthRig.h"
#include "data/health/PredictiveMaintenance.h"
#include "support/ManualClock.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using Data::Health::PredictiveMaintenance;
using namespace std::chrono_literals;

namespace {

constexpr int benchFans = 24;
constexpr int benchRuns = 30;
constexpr std::chrono::milliseconds benchHour = 5ms;

void report(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    qInfo().noquote() << what << "median" << times.at(times.size() / 2) << "ms, 90th percentile"
                      << times.at(times.size() * 9 / 10) << "ms, maximum" << times.back() << "ms";
}

} // namespace

class BenchFanHealth : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::ManualClock> m_clock;
    std::unique_ptr<HealthRig> m_rig;
    std::unique_ptr<PredictiveMaintenance> m_maintenance;

    // Every fan and group runs a minute in each band, so that each bin has time and is dirty.
    void sweepAllBands()
    {
        for (int band = 1; band <= 8; ++band) {
            for (int fan = 0; fan < benchFans; ++fan)
                m_rig->speed(fan)->setContent(1500.0 * (band - 0.5) / 8.0);
            m_rig->fanCv(1)->setContent(12.5 * (band - 0.5));
            m_rig->fanCv(2)->setContent(12.5 * (band - 0.5));
            m_clock->advance(1min);
            QTest::qWait(20);
        }
    }

private slots:
    void initTestCase()
    {
        m_clock = std::make_unique<TestSupport::ManualClock>();
        m_rig = std::make_unique<HealthRig>();
        QVERIFY(m_rig->isValid());
        m_rig->fanGroupCount()->setContent(2);
        for (int fan = 0; fan < benchFans; ++fan) {
            m_rig->identify(fan, QStringLiteral("SN-%1").arg(fan), 1001);
            m_rig->maxLimit(fan)->setContent(1500.0);
        }
        QCOMPARE(m_rig->fanCount()->setContent(benchFans), Data::Tree::DataPointError::None);
        m_maintenance = std::make_unique<PredictiveMaintenance>(m_rig->node(), m_rig->connection(), 1h, benchHour);
    }

    void cleanupTestCase()
    {
        m_maintenance.reset();
        m_rig.reset();
        m_clock.reset();
    }

    // 192 fan bins and 16 group bins written in one transaction.
    void storeAllDirty()
    {
        std::vector<double> times;
        QElapsedTimer timer;
        for (int run = 0; run < benchRuns; ++run) {
            sweepAllBands();
            timer.start();
            m_maintenance->storeAll();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        QCOMPARE(m_rig
                     ->value(QStringLiteral("SELECT COUNT(*) FROM "
                                            "fan_modulation_level_distribution_bins WHERE "
                                            "fan_modulation_level_distribution_bins_value > 0"))
                     .toInt(),
            benchFans * 8);
        report("storeAll, 24 fans and 2 groups, every bin dirty:", times);
    }

    // A fan's serial number changes: every bin of every fan writes its time, then 24 fans' rows
    // are read and their bins made; the first time, the new fan's rows are inserted.
    void reloadAfterIdentityChange()
    {
        std::vector<double> times;
        QElapsedTimer timer;
        for (int run = 0; run < benchRuns; ++run) {
            sweepAllBands();
            timer.start();
            m_rig->identify(benchFans - 1, QStringLiteral("SN-%1%2").arg(benchFans - 1).arg(run % 2 ? "" : "b"), 1001);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        report("reload after an identity change, 24 fans:", times);
    }
};

QTEST_GUILESS_MAIN(BenchFanHealth)
#include "bench_fanhealth.moc"
