/*
 * Checks that the energy counter adds up the fans' power over time in watt-hours, publishes the
 * total and keeps it in the controller table. A test prepares the stored total and the power,
 * creates the object, advances the manual clock and lets the event loop run, so that the object's
 * own timer takes the step. Real time thus decides when a step happens and the manual clock how
 * much time it covers. Anything the object is to find at its start must be set before make().
 */
#include "HealthRig.h"
#include "data/health/EcFanEnergyConsumption.h"
#include "data/tree/point/RegisterConverters.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using Data::Health::EcFanEnergyConsumption;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using TestSupport::LogCapture;
using namespace std::chrono_literals;

namespace {

// The timer steps at once; the manual clock decides how much time each step covers.
constexpr std::chrono::milliseconds shortInterval = 1ms;

// Totals are sums of quotients such as 2000 / 3600, which have no exact binary form, so they are
// compared within a billionth of a watt-hour.
bool near(double actual, double expected)
{
    return std::abs(actual - expected) < 1e-9;
}

// The energy of a power step in watt-hours: the trapezoid over the interval.
double trapezoid(double from, double to, std::chrono::milliseconds interval)
{
    // An hour has 3600000 ms. Falling from 1000 W to 0 W within 1000 ms gives 500 * 1000 /
    // 3600000, about 0.139 Wh.
    return (from + to) / 2.0 * double(interval.count()) / 3600000.0;
}

} // namespace

class TestEcFanEnergyConsumption : public QObject
{
    Q_OBJECT

    std::unique_ptr<HealthRig> m_rig;
    // Exists before the object under test and is dropped after the rig, so that the steps have a
    // clock for as long as they run.
    std::unique_ptr<TestSupport::ManualClock> m_clock;

    // The object reads the stored total and publishes it while it is being made, so spies and log
    // captures for that moment must be in place before this call.
    std::unique_ptr<EcFanEnergyConsumption> make() const
    {
        return std::make_unique<EcFanEnergyConsumption>(m_rig->node(), m_rig->connection(), shortInterval);
    }
    // An empty optional stands for a power without a reading.
    void setPower(const std::optional<double> &watts) const { m_rig->fanPower()->setContent(watts); }
    void rig(const QString &schemaScript = {})
    {
        m_rig = std::make_unique<HealthRig>(schemaScript);
        QVERIFY(m_rig->isValid());
    }
    // Lets the update timer fire a few times.
    static void settle() { QTest::qWait(20); }

private slots:
    // Runs once, ahead of the first init().
    void initTestCase() { Data::Tree::registerConverters(); }

    void init() { m_clock = std::make_unique<TestSupport::ManualClock>(); }

    void cleanup()
    {
        m_rig.reset();
        m_clock.reset();
    }

    // While the fans run the timer steps, each step over the time since the previous one.
    void constantPowerOverOneInterval()
    {
        rig();
        setPower(2000.0);
        const auto energy = make();
        // No events are handled between here and the wait below, so the first step to come covers
        // the whole second: 2000 / 3600, about 0.556 Wh.
        m_clock->advance(1000ms);
        QTRY_VERIFY(near(energy->total(), 2000.0 / 3600.0));
        // The timer keeps firing, but the clock stands still, so the further steps cover no time
        // and must leave the total alone.
        settle();
        QVERIFY(near(energy->total(), 2000.0 / 3600.0));
    }

    // The step that sees 0 W adds the trapezoid and stops the timer; from then on the next power
    // change starts the steps, and the change itself adds nothing.
    void fallingToZeroWaitsForTheNextChange()
    {
        rig();
        setPower(1000.0);
        const auto energy = make();
        m_clock->advance(1000ms);
        // Set before the event loop runs again, so the step sees both the elapsed second and the
        // new power of 0 W.
        setPower(0.0);
        const double falling = trapezoid(1000.0, 0.0, 1000ms);
        QTRY_VERIFY(near(energy->total(), falling));

        // This second passes with the timer stopped and must be lost. If the change to 800 W added
        // a trapezoid over it, the total would grow by about 0.111 Wh.
        m_clock->advance(1000ms);
        settle();
        setPower(800.0);
        QVERIFY(near(energy->total(), falling));
        // The steps now run from the moment of the change, so exactly one second at 800 W is
        // added.
        m_clock->advance(1000ms);
        QTRY_VERIFY(near(energy->total(), falling + 800.0 / 3600.0));
        QVERIFY(near(800.0 / 3600.0, 0.2222222222));
    }

    // Such a power counts as 0 W: the object waits, and a total of 0 is never stored.
    void powerCountingAsZero_data()
    {
        QTest::addColumn<QString>("schemaScript");
        QTest::addColumn<std::optional<double>>("power");
        QTest::newRow("no reading") << QString() << std::optional<double>();
        // Added as it is, a negative power would lower the total, and an infinite one would spoil
        // it for good.
        QTest::newRow("negative") << QString() << std::optional<double>(-500.0);
        QTest::newRow("infinite") << QString() << std::optional<double>(std::numeric_limits<double>::infinity());
        // The value is not converted: 2 kW neither counts as 2000 W nor as 2 W.
        QTest::newRow("in kilowatts") << TestSupport::DataTreeFixture::unitScript(ParamClass::FanPower,
            "param_float64_classes", UnitType::Kilowatt)
                                      << std::optional<double>(2.0);
    }

    void powerCountingAsZero()
    {
        QFETCH(QString, schemaScript);
        QFETCH(std::optional<double>, power);
        rig(schemaScript);
        setPower(power);
        auto energy = make();
        m_clock->advance(1000ms);
        settle();
        QCOMPARE(energy->total(), 0.0);
        energy.reset();
        // The energy column holds 0 whether or not it was written, so the empty stop time is what
        // proves that the destructor stored nothing.
        QVERIFY(m_rig->controller("controller_timestamp_stop").isNull());
        QCOMPARE(m_rig->controller("controller_energy_consumption"), QVariant(0));
    }

    // The stored total is published at once as whole kilowatt-hours and the watt-hours below the
    // next one, both truncated to 64 bits, and stored back in whole watt-hours.
    void publishesAndStoresTheTotal_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("kilowattHours");
        QTest::addColumn<qint64>("wattHours");
        QTest::addColumn<qint64>("written");
        // 12345 Wh splits into 12 kWh and a rest of 345 Wh.
        QTest::newRow("12,345 Wh") << QStringLiteral("12345") << qint64(12) << qint64(345) << qint64(12345);
        // 3000000123.4 exceeds a signed 32-bit integer, in which the watt-hours would overflow;
        // the fraction of 0.4 is dropped both when publishing and when storing.
        QTest::newRow("beyond 32 bits") << QStringLiteral("3000000123.4") << qint64(3000000) << qint64(123)
                                        << qint64(3000000123);
    }

    void publishesAndStoresTheTotal()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, kilowattHours);
        QFETCH(qint64, wattHours);
        QFETCH(qint64, written);
        rig();
        QVERIFY(m_rig->exec(QStringLiteral("UPDATE controller SET controller_energy_consumption = %1;\n").arg(stored)));
        // The spies are attached before the object exists, because it publishes from its
        // constructor. A count of 1 shows that each value goes out once, without an intermediate
        // one.
        QSignalSpy kilowattSpy(m_rig->published(ParamClass::EnergyConsumption).get(),
            &Int64ProcessData::contentChanged);
        QSignalSpy wattSpy(m_rig->published(ParamClass::EnergyConsumptionWattHour).get(),
            &Int64ProcessData::contentChanged);

        const auto energy = make();
        QCOMPARE(kilowattSpy.count(), 1);
        QCOMPARE(kilowattSpy.first().first().value<Int64ProcessData::ContentType>(),
            Int64ProcessData::ContentType(kilowattHours));
        QCOMPARE(wattSpy.count(), 1);
        QCOMPARE(wattSpy.first().first().value<Int64ProcessData::ContentType>(),
            Int64ProcessData::ContentType(wattHours));

        energy->store();
        QCOMPARE(m_rig->controller("controller_energy_consumption"), QVariant(written));
        QVERIFY(m_rig->stoppedJustNow());
    }

    void kilowattHoursInAnotherUnitAreEmpty()
    {
        rig(TestSupport::DataTreeFixture::unitScript(ParamClass::EnergyConsumption, "param_int64_classes",
            UnitType::WattHour));
        QVERIFY(m_rig->exec(QStringLiteral("UPDATE controller SET controller_energy_consumption = 12345;\n")));
        // A value is put in first, so that the empty content below proves the object cleared the
        // point instead of leaving it alone. The watt-hours keep their unit and still show the 345
        // of 12345.
        m_rig->published(ParamClass::EnergyConsumption)->setContent(7);
        const auto energy = make();
        QCOMPARE(m_rig->published(ParamClass::EnergyConsumption)->content(), Int64ProcessData::ContentType());
        QCOMPARE(m_rig->published(ParamClass::EnergyConsumptionWattHour)->content(),
            Int64ProcessData::ContentType(345));
    }

    // A failed store keeps the total for the next one; the object stores once more when it ends.
    void failedStoreKeepsTheTotal()
    {
        rig();
        QVERIFY(m_rig->exec(QStringLiteral("UPDATE controller SET controller_energy_consumption = 100;\n")));
        // 3600 W over one second is exactly 1 Wh, which takes the stored 100 to 101.
        setPower(3600.0);
        auto energy = make();
        m_clock->advance(1000ms);
        QTRY_VERIFY(near(energy->total(), 101.0));
        // Blocks the write just after the step has been counted, so the object holds 101 while the
        // table keeps 100.
        QVERIFY(m_rig->exec(HealthRig::failingUpdate));
        {
            LogCapture log;
            energy->store();
            QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.data.health")).size(), 1);
            QVERIFY(log.contains(QStringLiteral("Energy consumption could not be saved.")));
        }
        QCOMPARE(m_rig->controller("controller_energy_consumption"), QVariant(100));
        QVERIFY(near(energy->total(), 101.0));

        QVERIFY(m_rig->exec(HealthRig::repaired));
        // The destructor makes the second attempt, and now the kept total gets through.
        energy.reset();
        QCOMPARE(m_rig->controller("controller_energy_consumption"), QVariant(101));
    }

    // Without its published points the object still counts and stores.
    void missingPointsAreSkipped()
    {
        // The typed rows are deleted before the class rows that share their ids.
        rig(QStringLiteral("DELETE FROM param_int64_classes WHERE param_classes_id IN (683, 849);\n"
                           "DELETE FROM param_classes WHERE param_classes_id IN (683, 849);\n"));
        setPower(3600.0);
        // Capturing must begin before make(), since the points are looked up while the object is
        // being built.
        LogCapture log;
        auto energy = make();
        QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with")));
        m_clock->advance(2000ms);
        // 3600 W over two seconds gives 2 Wh, which the destructor below then writes.
        QTRY_VERIFY(near(energy->total(), 2.0));
        energy.reset();
        QCOMPARE(m_rig->controller("controller_energy_consumption"), QVariant(2));
    }
};

// The update timer needs an event loop; the QCoreApplication made here provides it without a
// display.
QTEST_GUILESS_MAIN(TestEcFanEnergyConsumption)
#include "tst_ecfanenergyconsumption.moc"
