#include "HealthRig.h"
#include "data/health/PredictiveMaintenance.h"
#include "data/tree/Paths.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

#include <QTest>

#include <memory>

using Data::Health::PredictiveMaintenance;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using TestSupport::LogCapture;
using namespace std::chrono_literals;
namespace Paths = Data::Tree::Paths;

namespace {

// The hourly timers expire at once; the manual clock decides how much time has passed.
constexpr std::chrono::milliseconds shortHour = 10ms;

// What one store writes after two hours in band 5 of a fan, a group and the motor regulation,
// with 5000.7 Wh stored before.
const QString twoHoursStored = QStringLiteral("energy:5000,uptime:120,group:120,fan:120");

} // namespace

class TestPredictiveMaintenance : public QObject
{
    Q_OBJECT

    std::unique_ptr<HealthRig> m_rig;
    std::unique_ptr<TestSupport::ManualClock> m_clock;
    qint64 m_operatingHours = 0;

    void rig(const QString &schemaScript = {})
    {
        m_rig = std::make_unique<HealthRig>(schemaScript);
        QVERIFY(m_rig->isValid());
        QVERIFY(m_rig->exec(HealthRig::recordedStores));
    }
    std::unique_ptr<PredictiveMaintenance> make(std::chrono::milliseconds syncInterval = 1h) const
    {
        return std::make_unique<PredictiveMaintenance>(m_rig->node(), m_rig->connection(), syncInterval, shortHour);
    }
    Int64ProcessData::ContentType remainingHours(int fan) const
    {
        return m_rig->tree()
            .point<Int64ProcessData>(Paths::motorManagementFeaturesPredictiveMaintenanceForFan(fan),
                ParamClass::EcFanRemainingLifetimeHour)
            ->content();
    }
    // Whether the fan's estimate follows a change of its operating hours.
    bool isEstimated(int fan)
    {
        ++m_operatingHours;
        m_rig->operatingTime(fan)->setContent(m_operatingHours);
        return remainingHours(fan) == Int64ProcessData::ContentType(40000 - m_operatingHours);
    }
    QString stores() const
    {
        return m_rig
            ->value(QStringLiteral("SELECT group_concat(what || ':' || value) FROM "
                                   "store_log"))
            .toString();
    }
    // One fan and one group in band 5 and the motor regulation on, for two hours; then all
    // off, once every hourly timer has marked its statistic for the next store.
    std::unique_ptr<PredictiveMaintenance> countTwoHours(std::chrono::milliseconds syncInterval = 1h)
    {
        if (!m_rig->exec(QStringLiteral("UPDATE controller SET controller_energy_consumption = "
                                        "5000.7, controller_timestamp_stop = 0;\n"
                                        "DELETE FROM store_log;\n")))
            return nullptr;
        m_rig->fanCount()->setContent(1);
        m_rig->fanGroupCount()->setContent(1);
        m_rig->identify(0, QStringLiteral("SN-A"), 7);
        m_rig->maxLimit(0)->setContent(1500.0);
        m_rig->speed(0)->setContent(800.0);
        m_rig->fanCv(1)->setContent(55.0);
        m_rig->operationActive()->setContent(true);
        auto maintenance = make(syncInterval);
        m_clock->advance(2h);
        QTest::qWait(50);
        m_rig->speed(0)->setContent(0.0);
        m_rig->fanCv(1)->setContent(-1.0);
        m_rig->operationActive()->setContent(false);
        QTest::qWait(50);
        return maintenance;
    }

private slots:
    void init() { m_clock = std::make_unique<TestSupport::ManualClock>(); }

    void cleanup()
    {
        m_rig.reset();
        m_clock.reset();
    }

    // Every change of the fan count makes the estimates anew, one per counted fan.
    void fanCountRebuildsEstimates()
    {
        rig();
        m_rig->fanCount()->setContent(3);
        const auto maintenance = make();
        QVERIFY(isEstimated(0) && isEstimated(1) && isEstimated(2));
        m_rig->fanCount()->setContent(2);
        QVERIFY(isEstimated(0) && isEstimated(1));
        QVERIFY(!isEstimated(2));
        m_rig->fanCount()->setContent(0);
        QVERIFY(!isEstimated(0));
    }

    // A count beyond the data model estimates its 24 fans.
    void fanCountAbove24()
    {
        rig(QStringLiteral("UPDATE param_int64_classes SET param_int64_classes_max = 30 WHERE "
                           "param_classes_id = %1;\n")
                .arg(ParamClass::FanCount));
        const auto maintenance = make();
        LogCapture log;
        m_rig->fanCount()->setContent(25);
        QVERIFY(isEstimated(23));
        QCOMPARE(log.count(QStringLiteral("The fan count 25 exceeds the 24")), 1);
    }

    // One store writes energy, uptime, the group's and the fan's dirty bins, in this order and
    // in one transaction; the controller row holds whole watt-hours and minutes.
    void storeAllWritesEverything()
    {
        rig();
        const auto maintenance = countTwoHours();
        QVERIFY(maintenance);
        maintenance->storeAll();
        QCOMPARE(stores(), twoHoursStored);
        QCOMPARE(m_rig->controller("controller_energy_consumption").toLongLong(), 5000LL);
        QCOMPARE(m_rig->controller("controller_motor_regl_operation_active_time").toLongLong(), 120LL);
        QVERIFY(m_rig->stoppedJustNow());
        QCOMPARE(m_rig->groupBins(1), QStringLiteral("0,0,0,0,120,0,0,0"));
        QCOMPARE(m_rig->fanBins(QStringLiteral("SN-A")), QStringLiteral("0,0,0,0,120,0,0,0"));
        // Written bins are clean; the uptime is unchanged.
        maintenance->storeAll();
        QCOMPARE(stores(), twoHoursStored + QStringLiteral(",energy:5000"));
    }

    void syncTimerStores()
    {
        rig();
        const auto maintenance = countTwoHours(30ms);
        QVERIFY(maintenance);
        QTRY_COMPARE(stores().left(twoHoursStored.size()), twoHoursStored);
    }

    // What did not reach the file is written at the next store, without another hour: bins
    // whose write failed, and everything of a store whose commit failed.
    void unsavedStatisticsAreWrittenAgain_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("firstStores");
        QTest::addColumn<QString>("warning");
        QTest::newRow("bin writes fail") << HealthRig::failingBinWrite << "energy:5000,uptime:120"
                                         << "The EC fan distribution with ID:";
        QTest::newRow("commit fails") << HealthRig::failingBinCommit << ""
                                      << "FOREIGN KEY";
    }

    void unsavedStatisticsAreWrittenAgain()
    {
        QFETCH(QString, fault);
        QFETCH(QString, firstStores);
        QFETCH(QString, warning);
        rig();
        const auto maintenance = countTwoHours();
        QVERIFY(maintenance);
        QVERIFY(m_rig->exec(fault));
        {
            LogCapture log;
            maintenance->storeAll();
            QVERIFY(log.contains(warning));
        }
        QCOMPARE(stores(), firstStores);
        QVERIFY(m_rig->exec(HealthRig::repaired));
        QVERIFY(m_rig->exec(QStringLiteral("DELETE FROM store_log;\n")));
        maintenance->storeAll();
        QCOMPARE(stores(), firstStores.isEmpty() ? twoHoursStored : QStringLiteral("energy:5000,group:120,fan:120"));
        QCOMPARE(m_rig->fanBins(QStringLiteral("SN-A")), QStringLiteral("0,0,0,0,120,0,0,0"));
    }

    // Destruction writes without a transaction of its own, distributions first: a bin write that
    // fails at its commit takes nothing else with it.
    void destructionWritesInOrder_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("writes");
        QTest::newRow("all written") << QString() << "fan:120,group:120,uptime:120,energy:5000";
        QTest::newRow("bin commits fail") << HealthRig::failingBinCommit << "uptime:120,energy:5000";
    }

    void destructionWritesInOrder()
    {
        QFETCH(QString, fault);
        QFETCH(QString, writes);
        rig();
        auto maintenance = countTwoHours();
        QVERIFY(maintenance);
        QVERIFY(m_rig->exec(fault));
        maintenance.reset();
        QCOMPARE(stores(), writes);
    }

    // The fans' reports of their own distributions reach the EC fan distribution.
    void forwardsReports()
    {
        rig();
        m_rig->fanCount()->setContent(1);
        m_rig->identify(0, QStringLiteral("SN-A"), 7);
        const auto maintenance = make();
        maintenance->updateEcFanPvDistribution(1, { 3, 10, 0, 0, 0, 0, 0, 0 });
        QCOMPARE(m_rig->fanBins(QStringLiteral("SN-A")), QStringLiteral("540,1800,0,0,0,0,0,0"));
        QCOMPARE(m_rig->fanBinHours(0, 2)->content(), Int64ProcessData::ContentType(30));
    }
};

QTEST_GUILESS_MAIN(TestPredictiveMaintenance)
#include "tst_predictivemaintenance.moc"
