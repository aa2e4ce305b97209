/*
 * Checks the condition that suspends each of four spread monitors, read back as one flag on the
 * monitor's node. Inputs are short strings of "name=value" pairs, which SpreadRig writes into a
 * unit tree before it builds the measure state for the chosen spread. The limits and the control
 * mode start without defaults, so a limit counts only if the test has written it. The table test
 * looks at the flag right after the build; the tests after it change inputs while the state lives
 * and expect the flag to follow.
 */
#include "data/enum/HrcControlMode.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/monitor/SpreadInletTempHrcAdvancedControlTempMeasureState.h"
#include "heatx/monitor/SpreadInletTempOutletTempMeasureState.h"
#include "heatx/monitor/SpreadOutletTempAmbientTempMeasureState.h"
#include "heatx/monitor/SpreadRefrigTempAmbientTempMeasureState.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QTest>

using namespace Data::Tree;
using namespace HeatX::Monitor;
using TestSupport::UnitTree;

namespace {

// Selects limits, node path and state class together. A new value needs a case in both limitsOf()
// and makeSpreadState(), as their default branches would treat it as InletHrc.
enum class Spread { InletOutlet, OutletAmbient, RefrigAmbient, InletHrc };

// Not 0, so that a state reading a fixed first coil would miss the inputs written here.
constexpr int coil = 3;

// The limits of each spread's condition, in the order ambient, fan, bypass valve, HRC valve,
// free-cooling valve; zero where the spread has none.
struct ConditionLimits
{
    // The position ties an id to its name in limitNames, so both lists have to keep the same
    // order. A zero makes SpreadRig::write() refuse that limit for this spread.
    std::array<ParamClass::Id, 5> ids;
    // Points to a function of Paths that takes the coil index, so the path is only looked up when
    // monitorNode() calls it.
    const PurePath &(*monitorNode)(int);
};

ConditionLimits limitsOf(Spread spread)
{
    const auto none = ParamClass::Id(0);
    switch (spread) {
    case Spread::InletOutlet:
        return { { ParamClass::AmbientTempMinMonitorSpreadInletTempOutletTemp,
                     ParamClass::FanCvMinMonitorSpreadInletTempOutletTemp,
                     ParamClass::BypassValvePosMaxMonitorSpreadInletTempOutletTemp,
                     ParamClass::HrcValvePosMaxMonitorSpreadInletTempOutletTemp,
                     ParamClass::FreeCoolingValvePosMinMonitorSpreadInletTempOutletTemp },
            &Paths::motorManagementFeaturesMonitorsForCoilForSpreadInletTempOutletTemp };
    case Spread::OutletAmbient:
        return { { ParamClass::AmbientTempMinMonitorSpreadOutletTempAmbientTemp,
                     ParamClass::FanCvMinMonitorSpreadSpreadOutletTempAmbientTemp,
                     ParamClass::BypassValvePosMaxMonitorSpreadOutletTempAmbientTemp,
                     ParamClass::HrcValvePosMaxMonitorSpreadOutletTempAmbientTemp,
                     ParamClass::FreeCoolingValvePosMinMonitorSpreadOutletTempAmbientTemp },
            &Paths::motorManagementFeaturesMonitorsForCoilForSpreadOutletTempAmbientTemp };
    case Spread::RefrigAmbient:
        return { { ParamClass::AmbientTempMinMonitorSpreadRefrigTempAmbientTemp,
                     ParamClass::FanCvMinMonitorSpreadRefrigTempAmbientTemp, none, none, none },
            &Paths::motorManagementFeaturesMonitorsForCoilForSpreadRefrigTempAmbientTemp };
    case Spread::InletHrc:
    default:
        return { { none, none, none, none, none },
            &Paths::motorManagementFeaturesMonitorsForCoilForSpreadInletTempHrcAdvancedControlTemp };
    }
}

const QStringList limitNames { "ambientMin", "fanMin", "bypassMax", "hrcMax", "fcMin" };

// Every limit of every condition starts empty, as does the HRC control mode; the units name
// classes shown in another unit ("ambient:F" for the temperatures, "fan:Factor", "ambientMin:F").
UnitTree::Prepare conditionSchema(const QString &units)
{
    // The units are captured by value, because the callback is returned and runs when this
    // function's argument may be gone.
    return [units](const TestSupport::DataTreeFixture &fixture) {
        QStringList ids;
        // InletHrc is left out as it has no limits, and the zeros of RefrigAmbient are skipped,
        // which leaves 5 + 5 + 2 = 12 ids for the statement.
        for (Spread spread : { Spread::InletOutlet, Spread::OutletAmbient, Spread::RefrigAmbient })
            for (ParamClass::Id id : limitsOf(spread).ids)
                if (id)
                    ids << QString::number(id);
        QVERIFY(fixture.exec(QStringLiteral("UPDATE param_float64_classes SET param_float64_classes_default = NULL "
                                            "WHERE param_classes_id IN (%1);\n"
                                            "UPDATE param_enum_classes SET param_enum_classes_default = NULL "
                                            "WHERE param_classes_id = %2;\n")
                                 .arg(ids.join(QLatin1Char(',')))
                                 .arg(ParamClass::HrcControlMode)));
        for (const QString &choice : units.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString name = choice.section(QLatin1Char(':'), 0, 0);
            const bool fahrenheit = choice.section(QLatin1Char(':'), 1) == QLatin1String("F");
            const int unit = fahrenheit ? UnitType::DegF : UnitType::Factor;
            // The starting value serves "ambientMin", and it is the minimum of the OutletAmbient
            // spread. "ambientMin:F" therefore has an effect only in rows for that spread.
            int id = ParamClass::AmbientTempMinMonitorSpreadOutletTempAmbientTemp;
            if (name == QLatin1String("ambient"))
                id = ParamClass::TempValue;
            else if (name == QLatin1String("fan"))
                id = ParamClass::FanCv;
            QVERIFY(fixture.setFloat64Unit(id, unit));
        }
    };
}

std::unique_ptr<MeasureState> makeSpreadState(Spread spread, std::shared_ptr<Node> node,
    Data::Evt::EventManager *events)
{
    switch (spread) {
    case Spread::InletOutlet:
        return std::make_unique<SpreadInletTempOutletTempMeasureState>(node, events);
    case Spread::OutletAmbient:
        return std::make_unique<SpreadOutletTempAmbientTempMeasureState>(node, events);
    case Spread::RefrigAmbient:
        return std::make_unique<SpreadRefrigTempAmbientTempMeasureState>(node, events);
    case Spread::InletHrc:
    default:
        return std::make_unique<SpreadInletTempHrcAdvancedControlTempMeasureState>(node, events);
    }
}

// The spread's state on coil 3 of a unit tree, with its inputs written by name.
class SpreadRig
{
public:
    SpreadRig(Spread spread, const QString &units = {})
        : m_spread(spread)
        , m_tree(conditionSchema(units))
    {
    }

    std::shared_ptr<Node> monitorNode() const { return m_tree.node(limitsOf(m_spread).monitorNode(coil)); }

    // "name=value" pairs: the limits by their names, the plant's values "ambient", "fan", "bypass",
    // "hrc", "fc", and "release" (0 or 1) and "mode" (the HRC control mode's value).
    bool write(const QString &inputs) const
    {
        // Stops at the first pair that fails; the pairs before it stay written. The warning names
        // the pair, since the caller sees no more than false.
        for (const QString &input : inputs.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString name = input.section(QLatin1Char('='), 0, 0);
            const QString text = input.section(QLatin1Char('='), 1);
            if (!write(name, text)) {
                qWarning() << "cannot write" << input;
                return false;
            }
        }
        return true;
    }

    // The state evaluates its condition while it is being built, so inputs that are to count from
    // the start have to be written before.
    std::unique_ptr<MeasureState> build() const
    {
        return makeSpreadState(m_spread, monitorNode(), m_tree.eventManager());
    }

    // True means that the condition suspends the monitor. No content means that no state has
    // written the flag.
    std::optional<bool> condiDisableActive() const
    {
        return monitorNode()->dataPoint<BoolProcessData>(ParamClass::MonitorCondiDisableActive)->content();
    }

private:
    bool write(const QString &name, const QString &text) const
    {
        // Limits are tried first; a name not in the list gives -1 and goes on to the plant's
        // values. A limit the spread lacks, such as "hrcMax" for RefrigAmbient, returns false.
        const int limit = limitNames.indexOf(name);
        if (limit >= 0) {
            const ParamClass::Id id = limitsOf(m_spread).ids[std::size_t(limit)];
            return id
                && monitorNode()->dataPoint<Float64Param>(id)->setContent(text.toDouble()) == DataPointError::None;
        }
        // Only "1" releases. An empty release is tested by leaving the name out of the inputs.
        if (name == QLatin1String("release")) {
            const auto &operation = Paths::flowControlRegulationHrcOperationForCoil(coil);
            const auto release = m_tree.point<BoolProcessData>(operation, ParamClass::HrcReleaseActive);
            release->setContent(text == QLatin1String("1"));
            return true;
        }
        if (name == QLatin1String("mode"))
            return m_tree.point<EnumParam>(Paths::flowControlRegulationHrcOperation(), ParamClass::HrcControlMode)
                       ->setContent(text.toInt())
                == DataPointError::None;
        const auto value = processValue(name);
        if (!value)
            return false;
        // A lone "-" empties the value, as in "fan=-". The whole text is compared, so
        // "ambient=-20" is still read as a negative number. The limits above do not know this
        // sign.
        value->setContent(text == QLatin1String("-") ? std::nullopt : std::optional<double>(text.toDouble()));
        return true;
    }

    std::shared_ptr<Float64ProcessData> processValue(const QString &name) const
    {
        const auto at
            = [this](const PurePath &path, ParamClass::Id id) { return m_tree.point<Float64ProcessData>(path, id); };
        // The ambient temperature belongs to the whole unit; the other four values are those of
        // the coil under test.
        if (name == QLatin1String("ambient"))
            return at(Paths::heatExchangerAmbientTemp(), ParamClass::TempValue);
        if (name == QLatin1String("fan"))
            return at(Paths::motorManagementRegulationForCoilFanCv(coil), ParamClass::FanCv);
        if (name == QLatin1String("bypass"))
            return at(Paths::flowControlRegulationForBypassValveBypassValvePos(coil), ParamClass::BypassValvePos);
        if (name == QLatin1String("hrc"))
            return at(Paths::flowControlRegulationForHrcValveHrcValvePos(coil), ParamClass::HrcValvePos);
        if (name == QLatin1String("fc"))
            return at(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingValve(coil),
                ParamClass::FreeCoolingValveCv);
        return nullptr;
    }

    Spread m_spread;
    UnitTree m_tree;
};

} // namespace

// Lets QTest carry a Spread in a data column. The macro specialises a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Spread)

class TestSpreadMeasureStates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Spread>(); }

    // The condition as the state writes it when it is built on coil 3 with these inputs.
    void condition_data()
    {
        QTest::addColumn<Spread>("spread");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<bool>("disabled");

        const auto row = [](const char *name, Spread spread, const char *units, const char *inputs, bool disabled) {
            QTest::newRow(name) << spread << QString::fromLatin1(units) << QString::fromLatin1(inputs) << disabled;
        };
        const auto io = Spread::InletOutlet;
        // Minimums without content take no part, however low the values are. The maximums of the
        // valves behave differently, as the bypass and HRC rows below show.
        row("io: all limits empty", io, "", "ambient=-20 fan=0 fc=0", false);
        row("io: ambient 4.9 below 5", io, "", "ambientMin=5 ambient=4.9", true);
        row("io: ambient at 5", io, "", "ambientMin=5 ambient=5", false);
        // 41 F is (41 - 32) * 5 / 9 = 5 C, exactly the minimum, and only a value below it
        // disables. Compared without conversion, this row could not tell the units apart, so 35.6
        // F below covers the other side.
        row("io: ambient 41 F at 5 C", io, "ambient:F", "ambientMin=5 ambient=41", false);
        // With a minimum set, an empty ambient disables here, but not for the two spreads against
        // ambient, whose rows expect false. An empty fan value disables for all three.
        row("io: ambient empty below its minimum", io, "", "ambientMin=5", true);
        row("io: fan empty below its minimum", io, "", "fanMin=10", true);
        row("io: fan 0 without minimum", io, "", "fan=0", false);
        // 50 is above 10, yet the condition disables: a fan value in another unit is not compared
        // as a percentage.
        row("io: fan not in Percent", io, "fan:Factor", "fanMin=10 fan=50", true);
        // A valve position with no maximum to compare it with disables, even at 0 as in the "oa"
        // rows. The reverse, a maximum with an empty position, does not.
        row("io: bypass 30 with its maximum empty", io, "", "bypass=30", true);
        row("io: bypass empty", io, "", "bypassMax=50", false);
        row("io: HRC valve 30 with its maximum empty", io, "", "hrc=30", true);
        row("io: HRC valve empty", io, "", "hrcMax=50", false);
        row("io: free-cooling value empty", io, "", "fcMin=10", false);
        row("io: free-cooling 0 below 10", io, "", "fcMin=10 fc=0", true);
        // The limits are inclusive: the bypass at its maximum of 50 and the free-cooling valve at
        // its minimum of 10 still count as within.
        row("io: all within", io, "",
            "ambientMin=5 ambient=20 fanMin=10 fan=50 bypassMax=50 bypass=50 hrcMax=50 hrc=0 fcMin=10 fc=10", false);

        const auto oa = Spread::OutletAmbient;
        row("oa: ambient empty below its minimum", oa, "", "ambientMin=5", false);
        row("oa: ambient 35.6 F below 5 C", oa, "ambient:F", "ambientMin=5 ambient=35.6", true);
        // Here the limit is the side to convert: 41 F is 5 C, and 4 C lies below it.
        row("oa: ambient 4 C below 41 F", oa, "ambientMin:F", "ambientMin=41 ambient=4", true);
        row("oa: fan empty below its minimum", oa, "", "fanMin=10", true);
        row("oa: bypass 50 at 50", oa, "", "bypassMax=50 bypass=50", false);
        row("oa: bypass 50.1 above 50", oa, "", "bypassMax=50 bypass=50.1", true);
        row("oa: bypass 0 with its maximum empty", oa, "", "bypass=0", true);
        row("oa: free-cooling 10 without minimum", oa, "", "fc=10", false);
        row("oa: free-cooling 10 below 20", oa, "", "fcMin=20 fc=10", true);

        const auto ra = Spread::RefrigAmbient;
        row("ra: both limits empty", ra, "", "ambient=-40 fan=0", false);
        row("ra: ambient -2 below 0", ra, "", "ambientMin=0 ambient=-2", true);
        row("ra: ambient at 0", ra, "", "ambientMin=0 ambient=0", false);
        // 23 F is -5 C, just below the minimum of -4; taken as 23 C it would lie above.
        row("ra: ambient 23 F below -4 C", ra, "ambient:F", "ambientMin=-4 ambient=23", true);
        row("ra: ambient empty below its minimum", ra, "", "ambientMin=0", false);
        row("ra: fan empty below its minimum", ra, "", "fanMin=20", true);
        row("ra: fan 20 at 20", ra, "", "fanMin=20 fan=20", false);
        row("ra: fan 19.9 below 20", ra, "", "fanMin=20 fan=19.9", true);
        row("ra: fan not in Percent", ra, "fan:Factor", "fanMin=20 fan=50", true);
        row("ra: valves take no part", ra, "", "bypass=100 hrc=100 fc=0", false);

        const auto hrc = Spread::InletHrc;
        const QByteArray step = QByteArray::number(Data::Enum::HrcControlMode::HrcStepControl);
        const QByteArray continuous = QByteArray::number(Data::Enum::HrcControlMode::HrcContinuousControl);
        // The monitor runs in a single case, released and in continuous control. An empty release
        // or mode counts like a wrong one.
        row("hrc: release empty", hrc, "", "mode=" + continuous, true);
        row("hrc: not released", hrc, "", "release=0 mode=" + continuous, true);
        row("hrc: mode empty", hrc, "", "release=1", true);
        row("hrc: step control", hrc, "", "release=1 mode=" + step, true);
        row("hrc: continuous control", hrc, "", "release=1 mode=" + continuous, false);
    }

    void condition()
    {
        QFETCH(Spread, spread);
        QFETCH(QString, units);
        QFETCH(QString, inputs);
        QFETCH(bool, disabled);

        SpreadRig rig(spread, units);
        QVERIFY(rig.write(inputs));
        const auto state = rig.build();
        // Checked before the flag, because a state that could build no monitor leaves the flag
        // without content.
        QVERIFY(state->monitor());
        QCOMPARE(rig.condiDisableActive(), std::optional<bool>(disabled));
    }

    // Each input change re-evaluates at once; while an earlier term holds, a later one cannot
    // clear the flag.
    void followsItsInputs()
    {
        SpreadRig rig(Spread::OutletAmbient);
        QVERIFY(rig.write("ambientMin=5 ambient=10 fanMin=10 fan=50"));
        const auto state = rig.build();
        QCOMPARE(rig.condiDisableActive(), std::optional<bool>(false));
        QVERIFY(rig.write("ambient=4"));
        QCOMPARE(rig.condiDisableActive(), std::optional<bool>(true));
        // Fan 5 is below 10, fan 60 is not, but the ambient of 4 is still below 5. The flag has to
        // stay set although the input written last is fine again.
        QVERIFY(rig.write("fan=5"));
        QVERIFY(rig.write("fan=60"));
        QCOMPARE(rig.condiDisableActive(), std::optional<bool>(true));
        // With the minimum at 3 the ambient of 4 is enough, and the fan at 60 is too, so nothing
        // holds the flag any longer.
        QVERIFY(rig.write("ambientMin=3"));
        QCOMPARE(rig.condiDisableActive(), std::optional<bool>(false));
        QVERIFY(rig.write("fan=-"));
        QCOMPARE(rig.condiDisableActive(), std::optional<bool>(true));
    }

    void followsTheHeatRecovery()
    {
        SpreadRig rig(Spread::InletHrc);
        const QString continuous = QStringLiteral("mode=%1").arg(Data::Enum::HrcControlMode::HrcContinuousControl);
        QVERIFY(rig.write("release=1 " + continuous));
        const auto state = rig.build();
        QCOMPARE(rig.condiDisableActive(), std::optional<bool>(false));
        // Mode and release are each broken in turn while the other is in order, so either one
        // alone has to set the flag.
        QVERIFY(rig.write(QStringLiteral("mode=%1").arg(Data::Enum::HrcControlMode::HrcStepControl)));
        QCOMPARE(rig.condiDisableActive(), std::optional<bool>(true));
        QVERIFY(rig.write(continuous));
        QCOMPARE(rig.condiDisableActive(), std::optional<bool>(false));
        QVERIFY(rig.write("release=0"));
        QCOMPARE(rig.condiDisableActive(), std::optional<bool>(true));
    }

    // A coil outside the catalogue: no monitor, one warning naming the node, the flag untouched.
    void coilOutsideTheCatalogue()
    {
        SpreadRig rig(Spread::OutletAmbient);
        // Climbs from the spread node over ForCoil to the Monitors node and down again into coil
        // 5, one past the last index of the five coils, 0 to 4.
        const auto node = rig.monitorNode()
                              ->parent()
                              ->parent()
                              ->getChild(NodeKey(NodeClass::ForCoil, 5))
                              ->getChild(NodeKey(NodeClass::ForSpreadOutletTempAmbientTemp, 0));
        // Capturing begins after the nodes exist, so the single warning counted below comes from
        // building the state.
        TestSupport::LogCapture log;
        SpreadOutletTempAmbientTempMeasureState state(node, nullptr);
        QVERIFY(!state.monitor());
        const auto warnings = log.messages(QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().text.contains(QLatin1String("ForCoil@5")), qPrintable(warnings.first().text));
        QCOMPARE(node->dataPoint<BoolProcessData>(ParamClass::MonitorCondiDisableActive)->content(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestSpreadMeasureStates)
#include "tst_spreadmeasurestates.moc"
