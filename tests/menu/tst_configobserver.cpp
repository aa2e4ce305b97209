/*
 * Checks an observer that answers questions about a unit's configuration and relays some changes
 * as signals. Each test, or each data row, builds a new unit tree with an observer on its system
 * node, writes parameters or process data into the tree, and compares the observer's answers,
 * signals or log lines. Beside the normal answers, the tests pin down what an empty value, an
 * index out of range or a node that does not exist yet leads to. They also check whether asking a
 * question adds nodes to the tree.
 */
#include "data/enum/FanCombination.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/HeatExchanger.h"
#include "data/enum/HrcControlMode.h"
#include "data/enum/HrcSetpointMode.h"
#include "data/enum/Refrigerant.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "menu/ConfigObserver.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace Data::Tree;
using Data::Enum::FanDriveType;
using Data::Enum::HeatExchanger;
using Data::Enum::HrcControlMode;
using Data::Enum::HrcSetpointMode;
using Data::Enum::Refrigerant;
using Menu::ConfigObserver;
using TestSupport::LogCapture;

namespace {

constexpr int none = -1; // an empty content in the data columns

// Lets a data column of plain integers describe an empty content: -1 becomes nullopt, and other
// numbers pass unchanged.
std::optional<int> contentOf(int value)
{
    return value == none ? std::nullopt : std::optional<int>(value);
}

// The unit's tree, with no defaults for the parameters whose empty value the tests need, and an
// observer bound to Server.
struct Plant
{
    // Clearing the defaults matters because a parameter that was not written would otherwise read
    // as its default, and the rows for empty values would test something else. The tree is
    // declared before the observer, so it is built first and destroyed last, and the observer does
    // not outlive the nodes it is bound to.
    TestSupport::UnitTree tree { QStringLiteral(
        "UPDATE param_int64_classes SET param_int64_classes_default = NULL WHERE param_classes_id = 161;\n"
        "UPDATE param_enum_classes SET param_enum_classes_default = NULL WHERE param_classes_id IN (164, 211, 771);\n"
        "UPDATE param_bool_classes SET param_bool_classes_default = NULL WHERE param_classes_id = 864;\n") };
    std::unique_ptr<ConfigObserver> observer;

    Plant() { observer = std::make_unique<ConfigObserver>(tree.node(Paths::system())); }

    template<typename T>
    std::shared_ptr<T> point(const PurePath &path, ParamClass::Id id) const
    {
        return tree.point<T>(path, id);
    }
    void setCoilCount(int count) const
    {
        point<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount)->setContent(count);
    }
    // The coil index counts from zero. Passing -1 as the value writes an empty content, which is
    // not the same as leaving the parameter alone: the write goes through the data point, so the
    // point exists afterwards.
    void setCoilEnum(int coil, ParamClass::Id id, int value) const
    {
        point<EnumParam>(Paths::heatExchangerCoilsCoil(coil), id)->setContent(contentOf(value));
    }
    // Counts the nodes of the whole tree; lookups() compares two such counts to see whether a
    // question created any.
    std::size_t nodeCount() const { return tree.root()->subtreeSize(); }
};

// A call of one test of the observer, as a row of a data table.
using ObserverCall = std::function<void(const ConfigObserver &)>;
using ObserverAnswer = std::function<bool(const ConfigObserver &)>;

} // namespace

// QTest::addColumn() and QFETCH need these types as meta types. The macro has to stand at global
// scope, hence outside the unnamed namespace and before the class that uses the columns.
Q_DECLARE_METATYPE(ObserverCall)
Q_DECLARE_METATYPE(ObserverAnswer)

class TestConfigObserver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The signals declare their arguments under these alias names. QSignalSpy needs the types
        // registered to store the arguments, and without that relays() could not read them back.
        qRegisterMetaType<ConfigObserver::Int64Content>("Menu::ConfigObserver::Int64Content");
        qRegisterMetaType<ConfigObserver::EnumContent>("Menu::ConfigObserver::EnumContent");
    }

    void isCoilAvailable_data()
    {
        QTest::addColumn<int>("coilCount");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("available");

        for (int index = 0; index < 3; ++index)
            QTest::addRow("3 coils, coil %d", index) << 3 << index << true;
        QTest::newRow("3 coils, coil 3") << 3 << 3 << false;
        // This -1 is passed on as a real index and must be refused. In the next row -1 is the coil
        // count and means that none is written.
        QTest::newRow("3 coils, coil -1") << 3 << -1 << false;
        QTest::newRow("empty count, coil 0") << none << 0 << false;
    }

    void isCoilAvailable()
    {
        QFETCH(int, coilCount);
        QFETCH(int, index);
        QFETCH(bool, available);
        Plant plant;
        // Leaving the count unwritten is what makes it empty, given the cleared default. The
        // observer then has no coil available, not even coil 0, and its coilCount property reads
        // 0.
        if (coilCount != none)
            plant.setCoilCount(coilCount);
        QCOMPARE(plant.observer->isCoilAvailable(index), available);
        QCOMPARE(plant.observer->property("coilCount").toInt(), coilCount == none ? 0 : coilCount);
    }

    // The relays pass on exactly what the data points announce.
    void relays()
    {
        Plant plant;
        const auto rows = plant.point<Int64Param>(Paths::heatExchangerFans(), ParamClass::FanRowCount);
        const auto combination = plant.point<EnumParam>(Paths::heatExchangerFans(), ParamClass::FanCombination);
        // Both values are set before the spies exist, so the starting state is known and these
        // first writes are not counted.
        QVERIFY(rows->setContent(1) == DataPointError::None);
        QVERIFY(combination->setContent(int(Data::Enum::FanCombination::SingleFanId)) == DataPointError::None);
        QSignalSpy rowSpy(plant.observer.get(), &ConfigObserver::fanRowCountChanged);
        QSignalSpy combinationSpy(plant.observer.get(), &ConfigObserver::fanCombinationChanged);

        // The second write repeats the value and must not be announced, so two writes leave one
        // entry in the spy.
        rows->setContent(2);
        rows->setContent(2);
        combination->setContent(int(Data::Enum::FanCombination::NoFanId));

        QCOMPARE(rowSpy.size(), 1);
        QCOMPARE(rowSpy.at(0).at(0).value<ConfigObserver::Int64Content>(), ConfigObserver::Int64Content(2));
        QCOMPARE(combinationSpy.size(), 1);
        // Both arguments of the signal are checked; the first is the new combination, with NoFanId
        // arriving as 2.
        QCOMPARE(combinationSpy.at(0).at(0).value<ConfigObserver::EnumContent>(), ConfigObserver::EnumContent(2));
        QCOMPARE(combinationSpy.at(0).at(1).value<ConfigObserver::Int64Content>(), ConfigObserver::Int64Content(1));
        QCOMPARE(plant.observer->fanRowCount(), 2);
    }

    // OperatingMode has no relay; the tests read it at every call.
    void operatingMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("slave");

        // Modes 1 to 3 count as automatic and 4 to 5 as slave. An empty mode is neither, so the
        // two answers are not opposites of each other.
        for (int mode = 1; mode <= 3; ++mode)
            QTest::addRow("mode %d", mode) << mode << true << false;
        for (int mode = 4; mode <= 5; ++mode)
            QTest::addRow("mode %d", mode) << mode << false << true;
        QTest::newRow("empty") << none << false << false;
    }

    void operatingMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, automatic);
        QFETCH(bool, slave);
        Plant plant;
        const auto operatingMode
            = plant.point<EnumParam>(Paths::motorManagementRegulation(), ParamClass::OperatingMode);
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        const QMetaObject *meta = plant.observer->metaObject();
        // Starting at methodOffset() skips the methods inherited from the base class, so the spies
        // cover the observer's own signals.
        for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
            if (meta->method(index).methodType() == QMetaMethod::Signal) {
                // The leading "2" is the code that Qt's SIGNAL() macro puts before a signature;
                // QSignalSpy does not accept the bare signature as a signal.
                spies.push_back(std::make_unique<QSignalSpy>(plant.observer.get(),
                    QByteArray("2" + meta->method(index).methodSignature()).constData()));
            }
        }
        // Guards the loop above: if it found no signals, the check for silence at the end would
        // pass without testing a thing. A signal added to or taken from the observer changes this
        // number.
        QCOMPARE(spies.size(), std::size_t(12));
        // Written after the spies are in place, so a relay for this parameter would be caught. The
        // answers below must still follow the new mode, because they are read at the time of the
        // call.
        operatingMode->setContent(contentOf(mode));
        QCOMPARE(plant.observer->isAutoOperatingMode(), automatic);
        QCOMPARE(plant.observer->isSlaveOperatingMode(), slave);
        QCOMPARE(plant.observer->operatingMode(), contentOf(mode));
        for (const auto &spy : spies)
            QCOMPARE(spy->size(), 0);
    }

    void hrcSetpointTests_data()
    {
        QTest::addColumn<int>("controlMode");
        QTest::addColumn<int>("setpointMode");
        QTest::addColumn<bool>("temp");
        QTest::addColumn<bool>("relTemp");
        QTest::addColumn<bool>("externalAnalog");

        // Under step control the set-point mode has no say: with each of the three modes all three
        // set-point questions answer false. Under continuous control exactly one of them is true.
        for (int setpointMode = 1; setpointMode <= 3; ++setpointMode) {
            QTest::addRow("step control, set-point mode %d", setpointMode)
                << int(HrcControlMode::HrcStepControl) << setpointMode << false << false << false;
        }
        const int continuous = HrcControlMode::HrcContinuousControl;
        QTest::newRow("continuous, temperature")
            << continuous << int(HrcSetpointMode::HrcTempSetpoint) << true << false << false;
        QTest::newRow("continuous, relative")
            << continuous << int(HrcSetpointMode::HrcRelTempSetpoint) << false << true << false;
        QTest::newRow("continuous, external analog")
            << continuous << int(HrcSetpointMode::HrcTempSetpointExternalAnalog) << false << false << true;
    }

    void hrcSetpointTests()
    {
        QFETCH(int, controlMode);
        QFETCH(int, setpointMode);
        QFETCH(bool, temp);
        QFETCH(bool, relTemp);
        QFETCH(bool, externalAnalog);
        Plant plant;
        // The control mode is set once for the operation as a whole, the set-point mode for a
        // single coil. Coil 1 is written, so coil 1 has to be asked.
        plant.point<EnumParam>(Paths::flowControlRegulationHrcOperation(), ParamClass::HrcControlMode)
            ->setContent(controlMode);
        plant.point<EnumParam>(Paths::flowControlRegulationHrcOperationForCoil(1), ParamClass::HrcSetpointMode)
            ->setContent(setpointMode);
        QCOMPARE(plant.observer->isHrcTempSetpoint(1), temp);
        QCOMPARE(plant.observer->isHrcRelTempSetpoint(1), relTemp);
        QCOMPARE(plant.observer->isHrcTempSetpointExternalAnalog(1), externalAnalog);
        QCOMPARE(plant.observer->isHrcStepControl(), controlMode == HrcControlMode::HrcStepControl);
    }

    // Only coils within the coil count count.
    void isOneHrcOperationOnEnabled_data()
    {
        QTest::addColumn<int>("coilCount");
        QTest::addColumn<int>("coilOn");
        QTest::addColumn<bool>("enabled");

        // Coils count from zero, so with a count of 2 only coils 0 and 1 matter. Coil 1 enables
        // the answer, coil 2 is the first one ignored, and coil 3 starts to matter when the count
        // is 4.
        QTest::newRow("2 coils, on for coil 3") << 2 << 3 << false;
        QTest::newRow("2 coils, on for coil 1") << 2 << 1 << true;
        QTest::newRow("2 coils, on for coil 2") << 2 << 2 << false;
        QTest::newRow("4 coils, on for coil 3") << 4 << 3 << true;
        QTest::newRow("2 coils, none on") << 2 << none << false;
    }

    void isOneHrcOperationOnEnabled()
    {
        QFETCH(int, coilCount);
        QFETCH(int, coilOn);
        QFETCH(bool, enabled);
        Plant plant;
        // Asked before a write: with no switch set the answer has to be false.
        QVERIFY(!plant.observer->isOneHrcOperationOnEnabled());
        plant.setCoilCount(coilCount);
        // Writes the switch for every coil in the path catalogue, also beyond the coil count, as
        // that is what the rows test. With -1 for coilOn no index matches, so all switches are
        // off.
        for (int coil = 0; coil < Paths::coilCount; ++coil) {
            plant.point<BoolParam>(Paths::flowControlRegulationHrcOperationForCoil(coil), ParamClass::HrcOperationOn)
                ->setContent(coil == coilOn);
        }
        QCOMPARE(plant.observer->isOneHrcOperationOnEnabled(), enabled);
    }

    void coilTypeAndRefrigerant_data()
    {
        QTest::addColumn<int>("heatExchanger");
        QTest::addColumn<int>("refrigerant");
        QTest::addColumn<bool>("condenserWithUnknown");
        QTest::addColumn<bool>("dryCoolerOrKnown");

        const int condenser = HeatExchanger::Condenser;
        QTest::newRow("condenser, unknown refrigerant") << condenser << int(Refrigerant::Unknown) << true << false;
        QTest::newRow("condenser, R134a") << condenser << int(Refrigerant::R134a) << false << true;
        // The two questions do not simply negate each other. A condenser with an empty refrigerant
        // is not "unknown" and passes the second question, while a coil without a type, two rows
        // below, fails both.
        QTest::newRow("condenser, no refrigerant") << condenser << none << false << true;
        QTest::newRow("dry cooler") << int(HeatExchanger::DryCooler) << int(Refrigerant::Unknown) << false << true;
        QTest::newRow("no type") << none << int(Refrigerant::R134a) << false << false;
    }

    void coilTypeAndRefrigerant()
    {
        QFETCH(int, heatExchanger);
        QFETCH(int, refrigerant);
        QFETCH(bool, condenserWithUnknown);
        QFETCH(bool, dryCoolerOrKnown);
        Plant plant;
        // A type that was never written has no data point, which the find lookup takes as empty.
        if (heatExchanger != none)
            plant.setCoilEnum(2, ParamClass::HeatExchanger, heatExchanger);
        // Unlike the type, the refrigerant is written in every row, if need be as an empty
        // content, and the last check expects to read exactly that back.
        plant.setCoilEnum(2, ParamClass::Refrigerant, refrigerant);
        QCOMPARE(plant.observer->isCoilCondenserWithUnknownRefrigerant(2), condenserWithUnknown);
        QCOMPARE(plant.observer->isCoilDryCoolerOrKnownRefrigerant(2), dryCoolerOrKnown);
        QCOMPARE(plant.observer->coilRefrigerant(2), contentOf(refrigerant));
    }

    void noiseBalancer_data()
    {
        QTest::addColumn<int>("fanDriveType");
        QTest::addColumn<bool>("usable");

        QTest::newRow("EC fans") << int(FanDriveType::EcFan) << true;
        QTest::newRow("frequency drives") << int(FanDriveType::FrequencyDrive) << true;
        QTest::newRow("analog drives") << int(FanDriveType::AnalogFanDrive) << false;
        // A drive type that is not known does not rule the feature out; of the rows here, only
        // analog drives do.
        QTest::newRow("no drive type") << none << true;
    }

    void noiseBalancer()
    {
        QFETCH(int, fanDriveType);
        QFETCH(bool, usable);
        Plant plant;
        // The feature switch and active motor management are both set first, so the drive type
        // alone decides the first check. The second turns motor management off again and expects
        // false whatever the drive type is.
        plant.point<BoolParam>(Paths::motorManagementFeaturesNoiseBalancer(), ParamClass::NoiseBalancerOn)
            ->setContent(true);
        plant.point<BoolProcessData>(Paths::motorManagement(), ParamClass::MotorManagementActive)->setContent(true);
        plant.point<EnumProcessData>(Paths::heatExchangerFans(), ParamClass::CurFanDriveType)
            ->setContent(contentOf(fanDriveType));
        QCOMPARE(plant.observer->isNoiseBalancerUsable(), usable);
        plant.point<BoolProcessData>(Paths::motorManagement(), ParamClass::MotorManagementActive)->setContent(false);
        QVERIFY(!plant.observer->isNoiseBalancerUsable());
    }

    // A find test creates nothing; a get test creates the nodes and the data point it reads.
    void lookups_data()
    {
        QTest::addColumn<ObserverCall>("test");
        QTest::addColumn<bool>("creates");

        using Test = ObserverCall;
        // The indices are the highest ones or close to it, and each function runs on its own new
        // tree, so a node created by an earlier row cannot hide a creation here.
        QTest::newRow("isFreeCoolingOn") << Test([](const ConfigObserver &o) { QVERIFY(!o.isFreeCoolingOn(3)); })
                                         << false;
        QTest::newRow("isBypassValveOn") << Test([](const ConfigObserver &o) { QVERIFY(!o.isBypassValveOn(4)); })
                                         << false;
        QTest::newRow("setpointCount") << Test([](const ConfigObserver &o) { QCOMPARE(o.setpointCount(4), 0); })
                                       << false;
        QTest::newRow("spOffsetMode") << Test([](const ConfigObserver &o) { QVERIFY(!o.spOffsetMode(4)); }) << false;
        QTest::newRow("zpePlugAndPlayId")
            << Test([](const ConfigObserver &o) { QVERIFY(!o.isZpeDetected(2)); }) << false;
        // These two read through a get lookup, so merely asking adds nodes. The second also finds
        // a value, although the test wrote none.
        QTest::newRow("coilMediumDimension")
            << Test([](const ConfigObserver &o) { QVERIFY(!o.coilMediumDimension(4)); }) << true;
        QTest::newRow("hrcSetpointMode") << Test([](const ConfigObserver &o) { QVERIFY(o.hrcSetpointMode(4)); })
                                         << true;
    }

    void lookups()
    {
        QFETCH(ObserverCall, test);
        QFETCH(bool, creates);
        Plant plant;
        // Counted after the plant is complete, so nodes that its construction adds are not blamed
        // on the question.
        const std::size_t before = plant.nodeCount();
        test(*plant.observer);
        QCOMPARE(plant.nodeCount() > before, creates);
    }

    // Indices outside the path catalogue answer false or empty and name the test.
    void outsideTheCatalogue_data()
    {
        QTest::addColumn<ObserverAnswer>("test");
        QTest::addColumn<QString>("name");

        using Test = ObserverAnswer;
        // The warning names the lookup that refused the index, which need not be the question
        // asked: isCoilCondenser(5) is reported as coilHeatExchangerType. Coil and valve index 4
        // is still accepted in lookups(), so 5 is the first one outside; for modules it is 3.
        QTest::newRow("coil 5") << Test([](const ConfigObserver &o) { return o.isCoilCondenser(5); })
                                << "coilHeatExchangerType: index 5";
        QTest::newRow("coil -1") << Test([](const ConfigObserver &o) { return o.isCoilMediumPressure(-1); })
                                 << "coilMediumDimension: index -1";
        QTest::newRow("valve 5") << Test([](const ConfigObserver &o) { return o.isBypassValveOn(5); })
                                 << "isBypassValveOn: index 5";
        QTest::newRow("module 3") << Test([](const ConfigObserver &o) { return o.isZpeDetected(3); })
                                  << "zpePlugAndPlayId: index 3";
        QTest::newRow("twin pump coil 5")
            << Test([](const ConfigObserver &o) { return o.twinPumpConnectionType(5).has_value(); })
            << "twinPumpConnectionType: index 5";
        QTest::newRow("set-point count coil 5")
            << Test([](const ConfigObserver &o) { return o.hasTwoSetpoints(5); }) << "setpointCount: index 5";
    }

    void outsideTheCatalogue()
    {
        QFETCH(ObserverAnswer, test);
        QFETCH(QString, name);
        Plant plant;
        // Started after the plant is built, so messages from its construction do not count.
        // Exactly one warning is expected, which means that a question passing through several
        // functions must not report the same index twice.
        LogCapture log;
        QVERIFY(!test(*plant.observer));
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.menu"));
        QCOMPARE(warnings.size(), 1);
        // Only the start of the message is compared, so its wording after the index is free to
        // change; on failure the full text is printed.
        QVERIFY2(warnings.at(0).text.startsWith(name), qPrintable(warnings.at(0).text));
    }

    // Parameters that their callers expect to hold a value answer false and no value when empty.
    void emptySwitches()
    {
        Plant plant;
        QVERIFY(!plant.observer->isPadSplitWettingOn());
        // With no connection type set there is no value, and both questions about a specific type
        // must answer false rather than pick one of the two.
        QVERIFY(!plant.observer->twinPumpConnectionType(0));
        QVERIFY(!plant.observer->isTwinPumpConnectionDigitalSignal(0));
        QVERIFY(!plant.observer->isTwinPumpConnectionModbusRtu(0));
        // The static form takes the node to look at. The root does not carry this parameter, so
        // the answer is false here and stays false in the last line, after the switch has been
        // turned on at its own node.
        QVERIFY(!ConfigObserver::isPadSplitWettingOnAt(plant.tree.root()));
        const auto on = plant.point<BoolParam>(Paths::hydroPadFeaturesPadSplitWetting(), ParamClass::PadSplitWettingOn);
        on->setContent(true);
        QVERIFY(plant.observer->isPadSplitWettingOn());
        // Takes the data point itself and needs no observer, yet must agree with the observer's
        // answer above.
        QVERIFY(ConfigObserver::isPadSplitWettingOnFor(*on));
        QVERIFY(!ConfigObserver::isPadSplitWettingOnAt(plant.tree.root()));
    }
};

QTEST_GUILESS_MAIN(TestConfigObserver)
#include "tst_configobserver.moc"
