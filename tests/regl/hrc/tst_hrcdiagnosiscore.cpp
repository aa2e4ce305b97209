/*
 * Checks the nine diagnosis flags that HrcDiagnosisCore derives for a coil from its inlet and
 * outlet temperatures, the request and six limit parameters. The table test loads a tree, sets the
 * inputs, builds the core, runs one process() and compares all flags as a string of nine
 * characters. The other tests keep one core and follow how the flags react between steps and on
 * its deletion. The tree has to be loaded before the core is built and has to outlive it.
 */
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/hrc/HrcDiagnosisCore.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <limits>
#include <memory>
#include <optional>

using Data::Tree::BoolProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::HrcDiagnosisCore;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr int coil = 2;
const std::optional<double> none;

// The flags in the order of their ids, 446 to 454.
const ParamClass::Id flagIds[] = { ParamClass::OutletTempLessBypassValveTempMin,
    ParamClass::OutletTempLessBypassValveTempMinPlusBypassValveTempHyst,
    ParamClass::OutletTempLessBypassValveTempMinMinusBypassValveTempHyst, ParamClass::InletTempLessHrcValveTempMin,
    ParamClass::InletTempLessHrcValveTempMinAndHrcRequestActive, ParamClass::InletTempGreaterHrcValveTempMax,
    ParamClass::InletTempGreaterHrcValveTempMaxAndHrcRequestActive,
    ParamClass::InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst,
    ParamClass::InletTempGreaterHrcSystemAlarmTempMaxAndHrcRequestActive };

// Names a parameter by its class id and the path function of its node, so that setting it needs no
// knowledge of whether it belongs to the bypass valve, the HRC valve or the alarm.
struct ParamPlace
{
    ParamClass::Id id;
    // Points to a function of the path catalogue; param() calls it with the coil of this test.
    const Data::Tree::PurePath &(*path)(int);
};

// Bypass minimum 10 °C, hysteresis 2 K; HRC window 20 to 45 °C, hysteresis 2 K; alarm at 60 °C.
const ParamPlace bypassMin { ParamClass::BypassValveTempMin, Paths::flowControlRegulationForBypassValve };
const ParamPlace bypassHyst { ParamClass::BypassValveTempHyst, Paths::flowControlRegulationForBypassValve };
const ParamPlace hrcMin { ParamClass::HrcValveTempMin, Paths::flowControlRegulationForHrcValve };
const ParamPlace hrcMax { ParamClass::HrcValveTempMax, Paths::flowControlRegulationForHrcValve };
const ParamPlace hrcHyst { ParamClass::HrcValveTempHyst, Paths::flowControlRegulationForHrcValve };
const ParamPlace alarmMax { ParamClass::HrcSystemAlarmTempMax, Paths::flowControlFeaturesHrcSystemForCoil };
// Runs parallel to defaults: values() pairs the two by index, so a new parameter needs an entry at
// the same place in both.
const ParamPlace params[] = { bypassMin, bypassHyst, hrcMin, hrcMax, hrcHyst, alarmMax };
const double defaults[] = { 10.0, 2.0, 20.0, 45.0, 2.0, 60.0 };

// Has to run in the prepare step of loadTree(), so that the parameter comes up empty. The test
// must then not write that parameter.
QString withoutDefault(int paramClassId)
{
    return QStringLiteral("UPDATE param_float64_classes SET param_float64_classes_default = NULL "
                          "WHERE param_classes_id = %1")
        .arg(paramClassId);
}

// A parameter value of a row, keyed by its class id.
QVariantMap values(std::initializer_list<std::pair<ParamClass::Id, double>> changed = {})
{
    QVariantMap map;
    // QVariantMap takes only strings as keys, so the class id is stored as text; flags() looks it
    // up in the same form.
    for (size_t i = 0; i < std::size(params); ++i)
        map.insert(QString::number(params[i].id), defaults[i]);
    // insert() replaces an existing entry, so a row names only the values that differ from the
    // defaults.
    for (const auto &[id, value] : changed)
        map.insert(QString::number(id), value);
    return map;
}

} // namespace

class TestHrcDiagnosisCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    // unitClass (if not 0) shown in unit; emptyClass (if not 0) without a default.
    void loadTree(int unitClass = 0, int unit = 0, int emptyClass = 0)
    {
        m_tree = std::make_unique<UnitTree>([&](const DataTreeFixture &fixture) {
            // Negative hystereses reach the core from a unit whose limits allow them.
            QVERIFY(fixture.setFloat64Limits(ParamClass::BypassValveTempHyst, -20, 20));
            QVERIFY(fixture.setFloat64Limits(ParamClass::HrcValveTempHyst, -20, 20));
            // Only the unit changes here. The number written later is read in that unit, so a row
            // has to give a converted value, such as 41 for 5 °C in °F.
            if (unitClass)
                QVERIFY(fixture.setFloat64Unit(unitClass, unit));
            if (emptyClass)
                QVERIFY(fixture.exec(withoutDefault(emptyClass)));
        });
        QVERIFY(m_tree->isValid());
    }
    std::shared_ptr<Data::Tree::Node> diagnosisNode() const
    {
        return m_tree->node(Paths::flowControlFeaturesDiagnosisForCoil(coil));
    }
    // The caller owns the core, and its lifetime matters: deleting it empties the flags.
    std::unique_ptr<HrcDiagnosisCore> makeCore() const { return std::make_unique<HrcDiagnosisCore>(diagnosisNode()); }
    std::shared_ptr<Float64Param> param(const ParamPlace &place) const
    {
        return m_tree->point<Float64Param>(place.path(coil), place.id);
    }
    void setParam(const ParamPlace &place, double value) const
    {
        QCOMPARE(param(place)->setContent(value), Data::Tree::DataPointError::None);
    }
    // Sets both temperatures, so a test that wants to change only one has to repeat the other.
    // Empty means that the sensor has no value.
    void setTemps(std::optional<double> inlet, std::optional<double> outlet) const
    {
        m_tree->point<Float64ProcessData>(Paths::heatExchangerCoilsCoilInletTemp(coil), ParamClass::TempValue)
            ->setContent(inlet);
        m_tree->point<Float64ProcessData>(Paths::heatExchangerCoilsCoilOutletTemp(coil), ParamClass::TempValue)
            ->setContent(outlet);
    }
    // The request has three states: true, false and empty.
    void setRequest(std::optional<bool> request) const
    {
        m_tree
            ->point<BoolProcessData>(Paths::flowControlRegulationHrcOperationForCoilHrcRequest(coil),
                ParamClass::HrcRequestActive)
            ->setContent(request);
    }
    // One character per flag, 446 to 454: t, f, or - for empty.
    QString flagText() const
    {
        // Comparing one string checks all nine flags at once, so a change that also disturbs an
        // unrelated flag is noticed.
        QString text;
        for (const auto id : flagIds) {
            const auto content = diagnosisNode()->dataPoint<BoolProcessData>(id)->content();
            text += content ? (*content ? QLatin1Char('t') : QLatin1Char('f')) : QLatin1Char('-');
        }
        return text;
    }

private slots:
    void cleanup() { m_tree.reset(); }

    // The first three characters depend on the outlet and the bypass parameters, the other six on
    // the inlet. The fifth, seventh and ninth also need the request. Adjacent string literals join
    // into one, so each expectation has nine characters.
    void flags_data()
    {
        QTest::addColumn<std::optional<double>>("inlet");
        QTest::addColumn<std::optional<double>>("outlet");
        QTest::addColumn<std::optional<bool>>("request");
        QTest::addColumn<QVariantMap>("paramValues");
        QTest::addColumn<int>("unitClass");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("emptyClass");
        // 446 447 448 | 449 450 451 452 453 454
        QTest::addColumn<QString>("expected");

        const auto yes = std::optional(true);
        const auto t = [](double value) { return std::optional(value); };
        const auto nan = std::optional(std::numeric_limits<double>::quiet_NaN());
        // Edges: every comparison is strict.
        QTest::newRow("inlet = HrcValveTempMin, outlet = bypass minimum")
            << t(20) << t(10) << yes << values() << 0 << 0 << 0 << "ftfffffff";
        // 45 is not above the maximum of 45, but it is above 45 - 2 = 43, so only the eighth flag
        // of the inlet group is set.
        QTest::newRow("inlet = HrcValveTempMax") << t(45) << t(10) << yes << values() << 0 << 0 << 0 << "ftffffftf";
        QTest::newRow("inlet = max - hyst") << t(43) << t(10) << yes << values() << 0 << 0 << 0 << "ftfffffff";
        QTest::newRow("inlet = HrcSystemAlarmTempMax")
            << t(60) << t(10) << yes << values() << 0 << 0 << 0 << "ftffftttf";
        QTest::newRow("outlet = min + hyst") << t(30) << t(12) << yes << values() << 0 << 0 << 0
                                             << "ffffffff"
                                                "f";
        QTest::newRow("outlet = min - hyst") << t(30) << t(8) << yes << values() << 0 << 0 << 0 << "ttfffffff";
        // With the request: below the window, and above the alarm maximum.
        QTest::newRow("below window, requested") << t(19.9) << t(10) << yes << values() << 0 << 0 << 0
                                                 << "ftftt"
                                                    "ffff";
        QTest::newRow("above alarm, requested") << t(60.1) << t(10) << yes << values() << 0 << 0 << 0 << "ftffftttt";
        // An empty request counts as not requested: the flags that need it are false and not
        // empty, unlike those with a missing temperature or limit.
        QTest::newRow("request empty") << t(60.1) << t(10) << std::optional<bool>() << values() << 0 << 0 << 0
                                       << "ftfff"
                                          "tftf";
        QTest::newRow("request false") << t(19.9) << t(10) << std::optional(false) << values() << 0 << 0 << 0
                                       << "ftftf"
                                          "ffff";
        // Units: 41 °F is 5 °C; 9 ΔF is 5 K, so 40.5 °C lies above 45 − 5 (but not above 45 − 2).
        QTest::newRow("bypass minimum 41 °F, outlet 4.9 °C")
            << t(30) << t(4.9) << yes << values({ { ParamClass::BypassValveTempMin, 41 } })
            << int(ParamClass::BypassValveTempMin) << int(UnitType::DegF) << 0 << "ttfffffff";
        QTest::newRow("HRC hysteresis 9 DeltaDegF")
            << t(40.5) << t(10) << yes << values({ { ParamClass::HrcValveTempHyst, 9 } })
            << int(ParamClass::HrcValveTempHyst) << int(UnitType::DeltaDegF) << 0 << "ftffffftf";
        // A limit in a unit that is no temperature cannot be compared, so it counts as missing and
        // empties just the two flags for the lower end of the window.
        QTest::newRow("HRC minimum in percent") << t(19) << t(10) << yes << values() << int(ParamClass::HrcValveTempMin)
                                                << int(UnitType::Percent) << 0 << "ftf--ffff";
        // An absolute temperature is no difference, so both flags with the bypass hysteresis are
        // empty, while the plain comparison 9 < 10 still holds.
        QTest::newRow("hysteresis in DegC") << t(30) << t(9) << yes << values() << int(ParamClass::BypassValveTempHyst)
                                            << int(UnitType::DegC) << 0 << "t--ffffff";
        // Missing values empty exactly the flags that need them.
        QTest::newRow("inlet empty") << none << t(9) << yes << values() << 0 << 0 << 0 << "ttf------";
        // NaN has to be handled like an empty value. Comparisons with NaN are false, so without
        // that the six inlet flags would read f and look like a valid result.
        QTest::newRow("inlet NaN") << nan << t(9) << yes << values() << 0 << 0 << 0 << "ttf------";
        QTest::newRow("outlet empty") << t(19) << none << yes << values() << 0 << 0 << 0 << "---ttffff";
        // Three flags need the maximum: the plain one, the one with the request and the one less
        // the hysteresis. The alarm flag has a limit of its own and stays valid.
        QTest::newRow("HRC maximum empty")
            << t(19) << t(10) << yes << values() << 0 << 0 << int(ParamClass::HrcValveTempMax) << "ftftt---f";
        // Only the flag for maximum less hysteresis needs this value; 46 > 45 still sets the two
        // before it.
        QTest::newRow("HRC hysteresis empty")
            << t(46) << t(10) << yes << values() << 0 << 0 << int(ParamClass::HrcValveTempHyst) << "ftffftt-f";
        QTest::newRow("alarm maximum empty")
            << t(61) << t(10) << yes << values() << 0 << 0 << int(ParamClass::HrcSystemAlarmTempMax) << "ftfffttt-";
        QTest::newRow("bypass hysteresis empty")
            << t(30) << t(9) << yes << values() << 0 << 0 << int(ParamClass::BypassValveTempHyst) << "t--ffffff";
        // A negative hysteresis is taken as it stands: 447 then lies below the minimum, 448 above.
        QTest::newRow("negative bypass hysteresis")
            << t(30) << t(9) << yes << values({ { ParamClass::BypassValveTempHyst, -2 } }) << 0 << 0 << 0
            << "tft"
               "ffffff";
        // The limit moves up to 45 + 2 = 47, so 46 °C is above the maximum and yet not above
        // maximum less hysteresis.
        QTest::newRow("negative HRC hysteresis")
            << t(46) << t(10) << yes << values({ { ParamClass::HrcValveTempHyst, -2 } }) << 0 << 0 << 0
            << "ftffftt"
               "ff";
    }

    void flags()
    {
        QFETCH(std::optional<double>, inlet);
        QFETCH(std::optional<double>, outlet);
        QFETCH(std::optional<bool>, request);
        QFETCH(QVariantMap, paramValues);
        QFETCH(int, unitClass);
        QFETCH(int, unit);
        QFETCH(int, emptyClass);
        QFETCH(QString, expected);

        loadTree(unitClass, unit, emptyClass);
        for (const auto &place : params) {
            // The emptied parameter is skipped, as a write would give it a value again and the row
            // would test nothing.
            if (place.id != emptyClass)
                setParam(place, paramValues.value(QString::number(place.id)).toDouble());
        }
        setTemps(inlet, outlet);
        setRequest(request);
        // Built after the inputs are set, so the empty flags below show that nothing is computed
        // from inputs that are already complete.
        const auto core = makeCore();
        // The constructor evaluates nothing.
        QCOMPARE(flagText(), QStringLiteral("---------"));
        core->process();
        QCOMPARE(flagText(), expected);
    }

    // Between two steps a parameter or the request updates its own group at once; the
    // temperatures only reach the flags in the step.
    void changesBetweenSteps()
    {
        loadTree();
        setTemps(30, 11);
        setRequest(true);
        const auto core = makeCore();
        core->process();
        QCOMPARE(flagText(), QStringLiteral("ftfffffff"));

        // The inlet of 30 °C is now below 31, which sets the plain flag and, as the request is
        // active, the one tied to it. Taking the request away clears only the latter.
        setParam(hrcMin, 31);
        QCOMPARE(flagText(), QStringLiteral("ftfttffff"));
        setRequest(false);
        QCOMPARE(flagText(), QStringLiteral("ftftfffff"));
        // The outlet of 11 °C is now below 12 and below 14, but not below 10. With the hysteresis
        // at 0.5 the lower limit becomes 11.5, and the third flag follows.
        setParam(bypassMin, 12);
        QCOMPARE(flagText(), QStringLiteral("ttftfffff"));
        setParam(bypassHyst, 0.5);
        QCOMPARE(flagText(), QStringLiteral("ttttfffff"));
        // 30 is above 29 and above 29 - 2 = 27. The flag tied to the request stays false, because
        // the request was withdrawn above.
        setParam(hrcMax, 29);
        QCOMPARE(flagText(), QStringLiteral("ttttftftf"));
        setParam(hrcHyst, 0);
        setParam(alarmMax, 29.5);
        // 30 is above the maximum of 29 and the alarm limit of 29.5, so only the request was
        // missing for the last flags.
        setRequest(true);
        QCOMPARE(flagText(), QStringLiteral("ttttttttt"));

        // These temperatures would change five flags, but nothing may move before process() runs.
        setTemps(50, 20);
        QCOMPARE(flagText(), QStringLiteral("ttttttttt"));
        // The outlet of 20 °C is above all three bypass limits and the inlet of 50 °C is above its
        // minimum of 31, so the first five flags clear, while the four for an inlet that is too
        // warm stay set.
        core->process();
        QCOMPARE(flagText(), QStringLiteral("ffffftttt"));
    }

    void deletedCoreLeavesAllEmpty()
    {
        loadTree();
        setTemps(30, 9);
        auto core = makeCore();
        // Fills the flags first, so that the empty ones after the deletion come from the
        // destructor and not from a core that never ran.
        core->process();
        QCOMPARE(flagText(), QStringLiteral("ttfffffff"));
        core.reset();
        QCOMPARE(flagText(), QStringLiteral("---------"));
        // No connection survives the core.
        setParam(hrcMin, 31);
        // With the outlet still at 9 °C, a connection left behind would fill flags again on these
        // writes.
        setParam(bypassMin, 12);
        QCOMPARE(flagText(), QStringLiteral("---------"));
    }
};

// Runs without a GUI. The moc include after it is needed because the class with Q_OBJECT is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestHrcDiagnosisCore)
#include "tst_hrcdiagnosiscore.moc"
