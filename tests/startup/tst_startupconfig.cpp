/*
 * Tests the steps of SystemStartup one by one, with a fresh CommissioningUnit for each case: the
 * test writes the plant answers into the tree, builds the start-up logic with start(), calls a
 * preset or commit and compares live points or values stored in the file. Presets carry live
 * settings to the start-up page, commits carry the page's decisions to the plant. Starting values
 * mostly differ from the expected ones, so that a write shows. In the data columns none means not
 * written or empty, and in the set-point table unchanged.
 */
#include "CommissioningUnit.h"
#include "data/enum/FanCombination.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/HeatExchanger.h"
#include "data/enum/MediumDimension.h"
#include "data/enum/OperatingMode.h"
#include "data/enum/Refrigerant.h"
#include "data/tree/param/Float64Param.h"
#include "support/LogCapture.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using namespace Data::Tree;
using Data::Enum::FanCombination;
using Data::Enum::FanDriveType;
using Data::Enum::HeatExchanger;
using Data::Enum::MediumDimension;
using Data::Enum::OperatingMode;
using Data::Enum::Refrigerant;
using Data::System::SystemStartup;
using TestSupport::LogCapture;

namespace {

// Also used in the double columns, where it becomes -1.0. That is exact, so comparing with ==
// works, but -1 itself cannot be a test value.
constexpr int none = CommissioningUnit::none;
// Fan ids and limits start without a value, so that every value a row expects was written.
const QString emptyFanDefaults = QStringLiteral(
    "UPDATE param_int64_classes SET param_int64_classes_default = NULL WHERE param_classes_id = 154;\n"
    "UPDATE param_float64_classes SET param_float64_classes_default = NULL WHERE param_classes_id = 576;\n");

void setInt(const CommissioningUnit &unit, const PurePath &path, ParamClass::Id id, int value)
{
    if (value != none)
        unit.point<Int64Param>(path, id)->setContent(value);
}

void setDouble(const CommissioningUnit &unit, const PurePath &path, ParamClass::Id id, double value)
{
    if (value != none)
        unit.point<Float64Param>(path, id)->setContent(value);
}

// Maps an empty content to none, so that it can be compared with a plain int column.
int intOf(const std::optional<long long> &content)
{
    return content ? int(*content) : none;
}

double doubleOf(const std::optional<double> &content)
{
    return content ? *content : none;
}

// Two coils ready for their set points; the unit system decides the units of the set points.
struct SetpointUnit
{
    explicit SetpointUnit(const QString &script = {})
        : unit(script)
    {
        // Pad and purge stay off: with the pad the wiring serves one coil instead of two, and a
        // unit with two coils would get no preset at all.
        unit.setFeatures(true, false, false);
        unit.setOperatingMode(OperatingMode::AutoInternal);
        // Set points away from every preset and class default, so that each write shows.
        for (int coil = 0; coil < 2; ++coil) {
            for (int setpoint = 0; setpoint < 2; ++setpoint) {
                const auto &path = Paths::motorManagementRegulationForCoilSetpoint(coil, setpoint);
                // presetSetpoints and tooManyCoils repeat these numbers as the values of an
                // untouched set point; change them in all places together.
                unit.point<Float64Param>(path, ParamClass::TempSp)->setContent(50.0);
                unit.point<Float64Param>(path, ParamClass::PressSp)->setContent(20.0);
            }
        }
        // As motor management builds it.
        unit.tree.node(Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive());
    }
    // Needs the alarm node that the constructor builds. Without it entryId() would give -1, the
    // same as a missing link, and an unwired output would count as wired.
    bool wired() const
    {
        const int alarm = unit.entryId(Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive());
        return unit.storedLink(Paths::envDevicesIocDigitalOutput(0), ParamClass::DigitalSignalSrc) == alarm;
    }
    std::optional<double> setpoint(int coil, int setpoint, ParamClass::Id id) const
    {
        return unit.point<Float64Param>(Paths::motorManagementRegulationForCoilSetpoint(coil, setpoint), id)->content();
    }
    CommissioningUnit unit;
};

} // namespace

class TestStartupConfig : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. commitFanConfig and tooManyCoils count log lines, and without
    // the rule the debug lines of this category would depend on the logging settings of the
    // environment.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tavo.data.systemStartup.debug=true")); }

    // The fans page starts from the live fan settings.
    void presetFanConfig_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("driveType");
        QTest::addColumn<int>("configuredId");
        QTest::addColumn<int>("startupId");
        QTest::addColumn<int>("expectedId");
        QTest::addColumn<int>("expectedCombination");
        QTest::addColumn<double>("groupLimit");
        QTest::addColumn<double>("expectedLimit");

        const int single = FanCombination::SingleFanId;
        const int noFanId = FanCombination::NoFanId;
        QTest::newRow("EC, configured 17")
            << emptyFanDefaults << int(FanDriveType::EcFan) << 17 << 0 << 17 << single << 80.0 << 80.0;
        // A configured id of 0 counts as not set, and so does the start-up id of 0: the preset
        // writes 1000.
        QTest::newRow("EC, configured 0")
            << emptyFanDefaults << int(FanDriveType::EcFan) << 0 << 0 << 1000 << single << 80.0 << 80.0;
        QTest::newRow("EC, configured empty")
            << emptyFanDefaults << int(FanDriveType::EcFan) << none << 0 << 1000 << single << 80.0 << 80.0;
        // 1000 stands in for a 0 only; a start-up id already chosen is kept.
        QTest::newRow("EC, start-up 5 stays")
            << emptyFanDefaults << int(FanDriveType::EcFan) << 0 << 5 << 5 << single << 80.0 << 80.0;
        // The class default of the fan id is 0.
        QTest::newRow("frequency drives")
            << QString() << int(FanDriveType::FrequencyDrive) << 17 << 5 << 0 << noFanId << 80.0 << 80.0;
        // Without EC fans both ids are disregarded: the 17 is not copied and the 5 goes back to
        // the class default 0. The combination is NoFanId although the live one is SingleFanId.
        QTest::newRow("no drive type") << QString() << none << 17 << 5 << 0 << noFanId << 80.0 << 80.0;
        // The value none leaves the group limit unwritten and the script has cleared its default,
        // so there is nothing to copy and the start-up limit of 60 stays. The default of the fan
        // id is not cleared here, which is why 0 is expected.
        QTest::newRow("analog, empty group limit")
            << QStringLiteral("UPDATE param_float64_classes SET param_float64_classes_default = NULL "
                              "WHERE param_classes_id = 576;")
            << int(FanDriveType::AnalogFanDrive) << 17 << 5 << 0 << noFanId << double(none) << 60.0;
    }

    void presetFanConfig()
    {
        QFETCH(QString, script);
        QFETCH(int, driveType);
        QFETCH(int, configuredId);
        QFETCH(int, startupId);
        QFETCH(int, expectedId);
        QFETCH(int, expectedCombination);
        QFETCH(double, groupLimit);
        QFETCH(double, expectedLimit);
        CommissioningUnit unit(script);
        QVERIFY(unit.tree.isValid());
        unit.setFanDriveType(driveType);
        setInt(unit, Paths::heatExchangerFans(), ParamClass::EcFanId, configuredId);
        setInt(unit, Paths::heatExchangerFansStartup(), ParamClass::EcFanId, startupId);
        // The live combination and the one on the start-up page start out different, so an
        // expected SingleFanId must have been copied from the live fans.
        unit.point<EnumParam>(Paths::heatExchangerFans(), ParamClass::FanCombination)
            ->setContent(int(FanCombination::SingleFanId));
        unit.point<EnumParam>(Paths::heatExchangerFansStartup(), ParamClass::FanCombination)
            ->setContent(int(FanCombination::NoFanId));
        // The live limit is given to fan group 0 alone, which is the group the preset reads.
        setDouble(unit, Paths::motorManagementFeaturesAnalogFanDriveForFanGroup(0), ParamClass::FanDriveCvMax,
            groupLimit);
        setDouble(unit, Paths::motorManagementFeaturesAnalogFanDriveStartup(), ParamClass::FanDriveCvMax, 60.0);
        const auto startup = unit.start();

        startup->presetFanConfig();
        QCOMPARE(intOf(unit.point<Int64Param>(Paths::heatExchangerFansStartup(), ParamClass::EcFanId)->content()),
            expectedId);
        QCOMPARE(unit.point<EnumParam>(Paths::heatExchangerFansStartup(), ParamClass::FanCombination)->content(),
            std::optional<int>(expectedCombination));
        QCOMPARE(doubleOf(unit.point<Float64Param>(Paths::motorManagementFeaturesAnalogFanDriveStartup(),
                                  ParamClass::FanDriveCvMax)
                              ->content()),
            expectedLimit);
    }

    // A fan id in a foreign unit is not taken, and 1000 is not written into one.
    void presetFanConfigForeignUnit()
    {
        // The unit belongs to the class, so one update affects both the live id and the start-up
        // id.
        CommissioningUnit unit(
            QStringLiteral("UPDATE param_int64_classes SET unit_types_id = 9 WHERE param_classes_id = 154;"));
        unit.setFanDriveType(FanDriveType::EcFan);
        setInt(unit, Paths::heatExchangerFans(), ParamClass::EcFanId, 17);
        setInt(unit, Paths::heatExchangerFansStartup(), ParamClass::EcFanId, 0);
        // The start-up object is a temporary and gone after this statement; what it wrote stays in
        // the tree.
        unit.start()->presetFanConfig();
        QCOMPARE(unit.point<Int64Param>(Paths::heatExchangerFansStartup(), ParamClass::EcFanId)->content(),
            std::optional<long long>(0));
    }

    // A forward press on the fan count presets again only for other fans: what the operator chose
    // on the page for the same fans stays.
    void presetForChangedFans_data()
    {
        QTest::addColumn<int>("fanCount");
        QTest::addColumn<int>("driveType");
        QTest::addColumn<int>("expectedCombination");
        const int ec = FanDriveType::EcFan;
        QTest::newRow("same fans") << 4 << ec << int(FanCombination::SingleFanId);
        // One changed property is enough: the live NoFanId replaces the operator's choice.
        QTest::newRow("another count") << 5 << ec << int(FanCombination::NoFanId);
        QTest::newRow("another drive type") << 4 << int(FanDriveType::FrequencyDrive) << int(FanCombination::NoFanId);
    }

    // Plays two passes over the page. The first preset takes the live NoFanId for four EC fans,
    // the operator then picks SingleFanId, and the fans change or not before the second preset.
    // The two combinations differ, so the result tells whether the second one wrote.
    void presetForChangedFans()
    {
        QFETCH(int, fanCount);
        QFETCH(int, driveType);
        QFETCH(int, expectedCombination);
        CommissioningUnit unit;
        unit.setFanDriveType(FanDriveType::EcFan);
        const auto count = unit.point<Int64Param>(Paths::heatExchangerFans(), ParamClass::FanCount);
        count->setContent(4);
        unit.point<EnumParam>(Paths::heatExchangerFans(), ParamClass::FanCombination)
            ->setContent(int(FanCombination::NoFanId));
        const auto chosen = unit.point<EnumParam>(Paths::heatExchangerFansStartup(), ParamClass::FanCombination);
        const auto startup = unit.start();
        startup->presetFanConfig();
        // The write is checked because a refused one would leave NoFanId on the page, and the rows
        // with changed fans would pass without proving anything.
        QCOMPARE(chosen->setContent(int(FanCombination::SingleFanId)), DataPointError::None);

        count->setContent(fanCount);
        unit.setFanDriveType(driveType);
        startup->presetFanConfigForChangedFans();
        QCOMPARE(chosen->content(), std::optional<int>(expectedCombination));
    }

    // The decisions of the fans page reach the fans.
    void commitFanConfig_data()
    {
        QTest::addColumn<int>("driveType");
        QTest::addColumn<int>("fanCount");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("expectedRows");
        QTest::addColumn<double>("expectedGroupLimit"); // in both fan groups
        QTest::addColumn<int>("skipped"); // "Skipping fan config …" lines

        // 7 fans do not divide into 2 rows, so the count falls back to 1; 8 fans give 4 per row
        // and keep 2.
        QTest::newRow("EC, 7 fans in 2 rows") << int(FanDriveType::EcFan) << 7 << 2 << 1 << 100.0 << 0;
        QTest::newRow("EC, 8 fans in 2 rows") << int(FanDriveType::EcFan) << 8 << 2 << 2 << 100.0 << 0;
        QTest::newRow("EC, 7 fans in 1 row") << int(FanDriveType::EcFan) << 7 << 1 << 1 << 100.0 << 0;
        QTest::newRow("frequency drives, 7 fans in 2 rows")
            << int(FanDriveType::FrequencyDrive) << 7 << 2 << 1 << 100.0 << 0;
        // Analog drives keep 2 rows with 7 fans, and the start-up limit of 80 goes to both groups.
        QTest::newRow("analog, two groups") << int(FanDriveType::AnalogFanDrive) << 7 << 2 << 2 << 80.0 << 0;
        // Without a drive type the commit leaves the fans alone: the rows stay at 2 and the limits
        // at 100, and one line is logged.
        QTest::newRow("no drive type") << none << 7 << 2 << 2 << 100.0 << 1;
    }

    void commitFanConfig()
    {
        QFETCH(int, driveType);
        QFETCH(int, fanCount);
        QFETCH(int, rows);
        QFETCH(int, expectedRows);
        QFETCH(double, expectedGroupLimit);
        QFETCH(int, skipped);
        CommissioningUnit unit;
        unit.setFanDriveType(driveType);
        unit.setCount(Paths::heatExchangerFans(), ParamClass::FanCount, fanCount);
        unit.setCount(Paths::heatExchangerFans(), ParamClass::FanRowCount, rows);
        // Both groups start at 100 and the page at 80, so 80 in a group shows the commit and 100
        // shows that the drive type left it alone.
        for (int group = 0; group < 2; ++group)
            setDouble(unit, Paths::motorManagementFeaturesAnalogFanDriveForFanGroup(group), ParamClass::FanDriveCvMax,
                100.0);
        setDouble(unit, Paths::motorManagementFeaturesAnalogFanDriveStartup(), ParamClass::FanDriveCvMax, 80.0);
        const auto startup = unit.start();
        LogCapture log;

        startup->commitFanConfig();
        QCOMPARE(unit.stored(Paths::heatExchangerFans(), ParamClass::FanRowCount, QStringLiteral("int64")).toInt(),
            expectedRows);
        for (int group = 0; group < 2; ++group) {
            QCOMPARE(unit.stored(Paths::motorManagementFeaturesAnalogFanDriveForFanGroup(group),
                             ParamClass::FanDriveCvMax, QStringLiteral("float64"))
                         .toDouble(),
                expectedGroupLimit);
        }
        QCOMPARE(log.count(QStringLiteral("Skipping fan config for invalid fan drive type.")), skipped);
        // One line covers both groups, so the expected count is 1, not 2.
        QCOMPARE(log.count(QStringLiteral("Applying maximum fan drive control value to all fan groups")),
            driveType == FanDriveType::AnalogFanDrive ? 1 : 0);
    }

    // Every coil within the count takes the first coil's type; the menu hears of it once.
    void commitHeatxConfig_data()
    {
        QTest::addColumn<int>("coilCount");
        QTest::addColumn<int>("expectedCoil1");
        QTest::addColumn<int>("expectedCoil2");

        // Coil 1 lies within the count and takes over the dry cooler; coil 2 lies beyond it and
        // stays a condenser.
        QTest::newRow("two coils") << 2 << int(HeatExchanger::DryCooler) << int(HeatExchanger::Condenser);
        QTest::newRow("one coil") << 1 << int(HeatExchanger::Condenser) << int(HeatExchanger::Condenser);
        QTest::newRow("three coils") << 3 << int(HeatExchanger::DryCooler) << int(HeatExchanger::DryCooler);
    }

    void commitHeatxConfig()
    {
        QFETCH(int, coilCount);
        QFETCH(int, expectedCoil1);
        QFETCH(int, expectedCoil2);
        CommissioningUnit unit;
        unit.setCoilCount(coilCount);
        // Coil 0 differs in type and refrigerant from the others, so the checks can tell that the
        // type is copied and the refrigerant is not.
        unit.setCoil(0, HeatExchanger::DryCooler, MediumDimension::Temperature, Refrigerant::R744);
        unit.setCoil(1, HeatExchanger::Condenser, MediumDimension::Temperature, Refrigerant::R134a);
        unit.setCoil(2, HeatExchanger::Condenser, MediumDimension::Temperature, Refrigerant::R134a);
        const auto startup = unit.start();
        QSignalSpy done(startup.get(), &SystemStartup::heatxConfigDone);

        startup->commitHeatxConfig();
        QCOMPARE(done.size(), 1);
        const auto type = [&](int coil) {
            return unit.stored(Paths::heatExchangerCoilsCoil(coil), ParamClass::HeatExchanger, QStringLiteral("enum"))
                .toInt();
        };
        QCOMPARE(type(0), int(HeatExchanger::DryCooler));
        QCOMPARE(type(1), expectedCoil1);
        QCOMPARE(type(2), expectedCoil2);
        // The refrigerant stays the coil's own.
        QCOMPARE(unit.stored(Paths::heatExchangerCoilsCoil(1), ParamClass::Refrigerant, QStringLiteral("enum")).toInt(),
            int(Refrigerant::R134a));
    }

    // Set points from the medium, the coil type and the refrigerant, in the set point's unit.
    void presetSetpoints_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("medium");
        QTest::addColumn<int>("refrigerant");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("tempSp"); // none: unchanged
        QTest::addColumn<double>("pressSp");

        const QString fahrenheit
            = QStringLiteral("UPDATE param_float64_classes SET unit_types_id = 2 WHERE param_classes_id = 167;");
        const QString psig = QStringLiteral("UPDATE param_float64_classes SET unit_types_id = 6, "
                                            "param_float64_classes_max = 1000 WHERE param_classes_id = 168;");
        const QString percent
            = QStringLiteral("UPDATE param_float64_classes SET unit_types_id = 7 WHERE param_classes_id = 167;");
        const int autoMode = OperatingMode::AutoInternal;
        const int condenser = HeatExchanger::Condenser;
        const int dry = HeatExchanger::DryCooler;
        const int temperature = MediumDimension::Temperature;
        const int pressure = MediumDimension::Pressure;
        QTest::newRow("R744 condenser, °C")
            << QString() << condenser << temperature << int(Refrigerant::R744) << autoMode << 25.0 << double(none);
        // The same preset converted to the unit of the set point's class: 25 °C * 1.8 + 32 = 77
        // °F.
        QTest::newRow("R744 condenser, °F")
            << fahrenheit << condenser << temperature << int(Refrigerant::R744) << autoMode << 77.0 << double(none);
        QTest::newRow("R134a condenser") << QString() << condenser << temperature << int(Refrigerant::R134a) << autoMode
                                         << 40.0 << double(none);
        // A missing refrigerant gives the same 40 °C as R134a; R744 has the lower 25 °C.
        QTest::newRow("condenser without refrigerant")
            << QString() << condenser << temperature << none << autoMode << 40.0 << double(none);
        // The refrigerant does not matter to a dry cooler: with R744 it still gets 30, not 25.
        QTest::newRow("dry cooler, R744")
            << QString() << dry << temperature << int(Refrigerant::R744) << autoMode << 30.0 << double(none);
        // The medium decides which set point is written. With pressure it is PressSp, and TempSp
        // keeps its 50.0.
        QTest::newRow("pressure, bar") << QString() << condenser << pressure << int(Refrigerant::R744) << autoMode
                                       << double(none) << 12.5;
        QTest::newRow("pressure, psig") << psig << condenser << pressure << int(Refrigerant::R744) << autoMode
                                        << double(none) << 12.5 * 14.503773758649924;
        QTest::newRow("no medium") << QString() << condenser << none << int(Refrigerant::R744) << autoMode
                                   << double(none) << double(none);
        QTest::newRow("foreign temperature unit")
            << percent << dry << temperature << int(Refrigerant::R744) << autoMode << double(none) << double(none);
        // A slave keeps its set points even though coil type and medium are given, yet the wiring
        // is still done.
        QTest::newRow("slave on the bus") << QString() << dry << temperature << none
                                          << int(OperatingMode::SlaveExternalBus) << double(none) << double(none);
    }

    void presetSetpoints()
    {
        QFETCH(QString, script);
        QFETCH(int, type);
        QFETCH(int, medium);
        QFETCH(int, refrigerant);
        QFETCH(int, mode);
        QFETCH(double, tempSp);
        QFETCH(double, pressSp);
        // The script is applied while the tree is built, before the set points are written, so
        // 50.0 and 20.0 are numbers in the script's unit.
        SetpointUnit plant(script);
        QVERIFY(plant.unit.tree.isValid());
        plant.unit.setOperatingMode(mode);
        plant.unit.setCoilCount(2);
        plant.unit.setCoil(0, type, medium, refrigerant);
        plant.unit.setCoil(1, type, medium, refrigerant);

        plant.unit.start()->commitStartupConfig();
        for (int coil = 0; coil < 2; ++coil) {
            for (int setpoint = 0; setpoint < 2; ++setpoint) {
                const auto temp = plant.setpoint(coil, setpoint, ParamClass::TempSp);
                const auto press = plant.setpoint(coil, setpoint, ParamClass::PressSp);
                // Both values are dereferenced next; a failed QVERIFY returns first.
                QVERIFY(temp && press);
                // In the table none means untouched, so the starting value is expected. The fuzzy
                // comparison absorbs the rounding of the unit conversion; it is relative and would
                // not work for an expected 0.
                QVERIFY2(qFuzzyCompare(*temp, tempSp == none ? 50.0 : tempSp), qPrintable(QString::number(*temp)));
                QVERIFY2(qFuzzyCompare(*press, pressSp == none ? 20.0 : pressSp), qPrintable(QString::number(*press)));
            }
        }
        // The counts and the wiring run whatever the set points did.
        QVERIFY(plant.wired());
    }

    // More coils than the default wiring serves: nothing at all is preset.
    void tooManyCoils_data()
    {
        QTest::addColumn<bool>("pad");
        QTest::addColumn<int>("coilCount");
        QTest::addColumn<int>("limit");

        QTest::newRow("motor management, 3 coils") << false << 3 << 2;
        // The pad takes the limit down to 1, so two coils, which get their presets without it, are
        // already too many.
        QTest::newRow("with the pad, 2 coils") << true << 2 << 1;
    }

    void tooManyCoils()
    {
        QFETCH(bool, pad);
        QFETCH(int, coilCount);
        QFETCH(int, limit);
        SetpointUnit plant;
        plant.unit.setFeatures(true, pad, false);
        plant.unit.setCoilCount(coilCount);
        // The coils are complete dry coolers, which would otherwise be preset to 30. The count is
        // the only reason left for a missing preset.
        for (int coil = 0; coil < coilCount; ++coil)
            plant.unit.setCoil(coil, HeatExchanger::DryCooler, MediumDimension::Temperature, none);
        LogCapture log;

        plant.unit.start()->commitStartupConfig();
        QCOMPARE(log.count(QStringLiteral("No start-up preset available for coil count > %1").arg(limit)), 1);
        // Coil 0 is within the limit and still untouched: the presets are all or nothing.
        QCOMPARE(plant.setpoint(0, 0, ParamClass::TempSp), std::optional<double>(50.0));
        // No version was ever stored, so not even the sensor count of the default wiring has been
        // written.
        QVERIFY(plant.unit.stored(Paths::envSensors(), ParamClass::TempSensorCount, QStringLiteral("int64")).isNull());
        QVERIFY(!plant.wired());
    }
};

QTEST_GUILESS_MAIN(TestStartupConfig)
#include "tst_startupconfig.moc"
