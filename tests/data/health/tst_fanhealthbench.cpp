/*
 * Takes a fan's stored distribution the whole way from simulated registers to the permanent log
 * and the data tree. The registers are filled before StdEcFan connects and reads them;
 * publishValues() then makes the values available through published(). PredictiveMaintenance gets
 * the distribution directly but the fan's identity through the tree, so the identity has to be
 * written there before updateEcFanPvDistribution() is called. The result is checked twice, in
 * minutes in the log and in hours in the tree.
 */
#include "data/health/PredictiveMaintenance.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "env/act/fan/StdEcFan.h"
#include "env/act/fan/StdEcFanRegister.h"
#include "support/EternalLogCopy.h"
#include "support/FanBench.h"

#include <QTest>

#include <memory>

using Env::Act::Fan::EcFan;
using Env::Act::Fan::StdEcFan;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

// Upper limit for the connection to come up; the wait ends as soon as the fan is connected.
constexpr int sequenceMs = 8000;

} // namespace

// A fan on the line brings its own distribution along: the counters it keeps in D172 to D179,
// guarded by the CRC in D17A, seed its new record in the permanent log.
class TestFanHealthBench : public QObject
{
    Q_OBJECT

private slots:
    void fanSeedsItsNewRecord()
    {
        TestSupport::FanBench bench;
        QVERIFY(bench.start());
        TestSupport::EternalLogCopy eternalLog;
        QVERIFY(eternalLog.isValid());
        TestSupport::SimulatedEcFan &simulated = bench.fan(0);
        // This value comes back as the motor type by which the query below finds the fan's record.
        simulated.setHolding(0xD170, 1001);
        simulated.setHolding(0xD169, 2);
        simulated.setInput(0xD000, 5);
        simulated.setHolding(0xD119, 1400);
        simulated.setHolding(0xD1A2, 0x1234);
        simulated.setHolding(0xD1A3, 0x5678);
        simulated.setHolding(0xD1A4, 0x0009);
        // One count stands for three hours: 3 counts become 540 minutes or 9 hours, 10 counts
        // become 1800 minutes or 30 hours.
        const QVector<quint16> counters { 3, 10, 0, 0, 0, 0, 0, 0 };
        for (int i = 0; i < counters.size(); ++i)
            simulated.setHolding(quint16(0xD172 + i), counters.at(i));
        // Computed over the same eight counters, so it has to be set anew whenever they are
        // changed.
        simulated.setHolding(0xD17A, Env::Act::Fan::StdEcFanRegister::distributionCrc(counters));

        const auto fanNode = bench.tree().node(Paths::envActuatorsEcFan(0));
        fanNode->dataPoint<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax)->setContent(1200);
        QCOMPARE(
            bench.tree().point<Data::Tree::Int64Param>(Paths::heatExchangerFans(), ParamClass::FanCount)->setContent(1),
            Data::Tree::DataPointError::None);
        StdEcFan fan(fanNode, nullptr, bench.port(0), 1, 1, bench.tree().eventManager());
        QCOMPARE(fan.startProcess(), EcFan::Running);
        fan.requestConnect();
        // qWaitFor keeps the event loop running, which the connection needs to make progress; a
        // blocking sleep would stall it.
        QVERIFY(QTest::qWaitFor([&] { return fan.connectionState() == EcFan::Connected; }, sequenceMs));
        // Has to precede the calls of published() below, which hand on the serial number and the
        // distribution.
        fan.publishValues();
        QVERIFY(fan.distributionReady());

        Data::Health::PredictiveMaintenance maintenance(
            bench.tree().node(Paths::motorManagementFeaturesPredictiveMaintenance()), eternalLog.connection());
        // The fan manager's part: the fan's identity in the tree, then its report.
        fanNode->dataPoint<Data::Tree::StringProcessData>(ParamClass::EcFanSerialNumber)
            ->setContent(fan.published().serialNumber);
        fanNode->dataPoint<Data::Tree::Int64ProcessData>(ParamClass::EcFanMotorType)
            ->setContent(fan.fanVtNumber().number());
        // The fan is number 1 here but has index 0 in the tree paths, where its identity was just
        // written and its hours are read below.
        maintenance.updateEcFanPvDistribution(1, fan.published().distribution);

        // The inner query sorts by bin index before group_concat joins the values, so their
        // position in the text is the band.
        QCOMPARE(eternalLog
                     .value(QStringLiteral("SELECT group_concat(fan_modulation_level_distribution_bins_value) FROM "
                                           "(SELECT fan_modulation_level_distribution_bins_value FROM "
                                           "fan_modulation_level_distribution_bins INNER JOIN fans USING (fans_id) "
                                           "WHERE fan_motor_type = 1001 ORDER BY "
                                           "fan_modulation_level_distribution_bins_idx)"))
                     .toString(),
            QStringLiteral("540,1800,0,0,0,0,0,0"));
        // Bands count from 1 here as in the registers' description, while the last part of the
        // path counts from 0.
        const auto hours = [&](int band) {
            return bench.tree()
                .point<Data::Tree::Int64ProcessData>(
                    Paths::motorManagementFeaturesPredictiveMaintenanceForFanModulationLevelDistribution8(0, band - 1),
                    ParamClass::EcFanModulationLevelDistribution)
                ->content();
        };
        QCOMPARE(hours(1), Data::Tree::Int64ProcessData::ContentType(9));
        QCOMPARE(hours(2), Data::Tree::Int64ProcessData::ContentType(30));
    }
};

QTEST_GUILESS_MAIN(TestFanHealthBench)
#include "tst_fanhealthbench.moc"
