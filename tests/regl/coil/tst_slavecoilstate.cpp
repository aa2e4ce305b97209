/*
 * Runs a SlaveCoilState on coil 0 and follows a master value from its source to the fans. The
 * source is either the bus parameter or the FanCv of a selected sensor signal; the state brings it
 * to the FanCv of the coil's master node, read by master(), and from there to the coil's own
 * FanCv, read by fanCv(). Comparing the two shows where a value was held back, since the
 * hysteresis for analog masters acts between them. Each test loads the tree first, and the state
 * lives no longer than the test function, so it goes before the tree does.
 */
#include "data/enum/HeatExchanger.h"
#include "data/enum/MediumDimension.h"
#include "data/enum/OperatingMode.h"
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/coil/SlaveCoilState.h"
#include "support/OptionalVariant.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <memory>

using Data::Enum::OperatingMode;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::SlaveCoilState;
using TestSupport::DataTreeFixture;
using TestSupport::optionalOf;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

const std::optional<double> none;

} // namespace

// Coil 0 following a master value, with start and base 0 %, so that FanCv is the value the state
// hands to its base.
class TestSlaveCoilState : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    // Has to run before the other helpers, which all go through m_tree. A test that needs other
    // units passes them in as a callback.
    void loadTree(const UnitTree::Prepare &prepare = {})
    {
        m_tree = std::make_unique<UnitTree>(prepare);
        QVERIFY(m_tree->isValid());
        for (const auto id : { ParamClass::FanCvStart, ParamClass::FanCvBase })
            QCOMPARE(m_tree->point<Float64Param>(Paths::motorManagementRegulation(), id)->setContent(0.0),
                Data::Tree::DataPointError::None);
    }
    // The caller owns the state, and its lifetime matters: noMaster destroys it early to see what
    // it leaves in the tree.
    std::unique_ptr<SlaveCoilState> makeState(int operatingMode) const
    {
        return std::make_unique<SlaveCoilState>(m_tree->node(Paths::motorManagementRegulationForCoil(0)),
            Data::Enum::HeatExchanger::DryCooler, Data::Enum::MediumDimension::Temperature, operatingMode);
    }
    // The FanCv of a sensor signal, the input of the analog mode. It has the same class as the
    // master's and the coil's FanCv and differs from them by its node.
    std::shared_ptr<Float64ProcessData> signalFanCv(int signal) const
    {
        return m_tree->point<Float64ProcessData>(Paths::envSensorsFanCvSignal(signal), ParamClass::FanCv);
    }
    // Points the master's FanCvSrc at a signal's node; an empty argument passes a null node, which
    // takes the selection away.
    void selectSignal(std::optional<int> signal) const
    {
        QVERIFY(UnitTree::select(m_tree->node(Paths::motorManagementRegulationForCoilMasterFanCv(0)),
            ParamClass::FanCvSrc, signal ? m_tree->node(Paths::envSensorsFanCvSignal(*signal)) : nullptr));
    }
    void setBusMaster(double value) const
    {
        QCOMPARE(
            m_tree
                ->point<Float64Param>(Paths::motorManagementRegulationForCoilMasterFanCv(0), ParamClass::BusMasterFanCv)
                ->setContent(value),
            Data::Tree::DataPointError::None);
    }
    std::optional<double> master() const
    {
        return m_tree
            ->point<Float64ProcessData>(Paths::motorManagementRegulationForCoilMasterFanCv(0), ParamClass::FanCv)
            ->content();
    }
    // Takes the path as well, for values beside the coil's FanCv such as NoEmcyFanCv.
    std::optional<double> fanCv(const Data::Tree::PurePath &path, ParamClass::Id id) const
    {
        return m_tree->point<Float64ProcessData>(path, id)->content();
    }
    std::optional<double> fanCv() const
    {
        return fanCv(Paths::motorManagementRegulationForCoilFanCv(0), ParamClass::FanCv);
    }

private slots:
    void cleanup() { m_tree.reset(); }

    // A bus master passes at once and unfiltered.
    void bus_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("55 %") << 55.0;
        // Below 0.7 %, where an analog master would give 0, so this row tells the two modes apart.
        QTest::newRow("0.5 %") << 0.5;
    }

    void bus()
    {
        QFETCH(double, value);

        loadTree();
        // The state exists before the bus value is written, so the value has to arrive through the
        // change, not through construction.
        const auto state = makeState(OperatingMode::SlaveExternalBus);
        setBusMaster(value);
        QCOMPARE(master(), std::optional(value));
        QCOMPARE(fanCv(), std::optional(value));
    }

    // An analog master reaches the fans once it is 1.0 % and leaves them below 0.7 %; a lost
    // signal switches the hysteresis on, so the next value passes.
    void analog_data()
    {
        QTest::addColumn<QVariantList>("inputs");
        QTest::addColumn<QVariantList>("outputs");

        // 0.5 and 0.9 stay under 1.0 and give 0; 1.0 switches on; 0.8 is held because it is not
        // below 0.7; 0.69 switches off, and 0.9 does not switch on again.
        QTest::newRow("rising and falling")
            << QVariantList { 0.5, 0.9, 1.0, 0.8, 0.69, 0.9 } << QVariantList { 0.0, 0.0, 1.0, 0.8, 0.0, 0.0 };
        QTest::newRow("lost signal") << QVariantList { QVariant(), 0.8 } << QVariantList { QVariant(), 0.8 };
    }

    void analog()
    {
        QFETCH(QVariantList, inputs);
        QFETCH(QVariantList, outputs);

        loadTree();
        // A small value present before the state is built: the hysteresis starts switched off, and
        // the 0 checked below is already the result of construction.
        signalFanCv(0)->setContent(0.3);
        selectSignal(0);
        const auto state = makeState(OperatingMode::SlaveExternalAnalog);
        QCOMPARE(fanCv(), std::optional(0.0));
        for (int i = 0; i < inputs.size(); ++i) {
            signalFanCv(0)->setContent(optionalOf<double>(inputs[i]));
            // The master keeps the raw value, so an input of 0.5 reads 0.5 here and 0 at the coil.
            QCOMPARE(master(), optionalOf<double>(inputs[i]));
            QCOMPARE(fanCv(), optionalOf<double>(outputs[i]));
        }
    }

    // Another signal passes the master through an empty value first, so 0.7 % of the new one
    // passes at once; no signal at all leaves the master empty.
    void reselectSignal()
    {
        loadTree();
        // Under the switch-on limit, so the hysteresis is off when the signal changes. Without the
        // empty value in between, 0.7 would then give 0, as it takes 1.0 to switch on.
        signalFanCv(0)->setContent(0.5);
        signalFanCv(1)->setContent(0.7);
        selectSignal(0);
        const auto state = makeState(OperatingMode::SlaveExternalAnalog);
        QCOMPARE(fanCv(), std::optional(0.0));
        selectSignal(1);
        QCOMPARE(master(), std::optional(0.7));
        // 0.7 is exactly the lower limit and still passes, since switching off needs a value below
        // it.
        QCOMPARE(fanCv(), std::optional(0.7));
        selectSignal(std::nullopt);
        QCOMPARE(master(), none);
        QCOMPARE(fanCv(), none);
    }

    // A master that is not in Percent, or a mode that names no master, gives no regulated value;
    // a state that goes leaves no master value behind.
    void noMaster_data()
    {
        QTest::addColumn<int>("operatingMode");
        QTest::addColumn<int>("fanCvUnit");

        QTest::newRow("bus master in Factor") << int(OperatingMode::SlaveExternalBus) << int(UnitType::Factor);
        QTest::newRow("analog master in Factor") << int(OperatingMode::SlaveExternalAnalog) << int(UnitType::Factor);
        QTest::newRow("automatic mode") << int(OperatingMode::AutoInternal) << int(UnitType::Percent);
        QTest::newRow("mode 6") << 6 << int(UnitType::Percent);
    }

    void noMaster()
    {
        QFETCH(int, operatingMode);
        QFETCH(int, fanCvUnit);

        // FanCv is one class for the master and the signal: both change their unit together.
        loadTree(
            [=](const DataTreeFixture &fixture) { QVERIFY(fixture.setFloat64Unit(ParamClass::FanCv, fanCvUnit)); });
        // Both sources hold 55 in every row, so an empty result comes from the unit or the mode
        // and not from a missing input.
        signalFanCv(0)->setContent(55.0);
        selectSignal(0);
        setBusMaster(55.0);
        auto state = makeState(operatingMode);
        // The two slave modes bring the 55 to the master even when its unit is Factor; the unit
        // stops it only on the way to the regulated value.
        const bool linked
            = operatingMode == OperatingMode::SlaveExternalBus || operatingMode == OperatingMode::SlaveExternalAnalog;
        QCOMPARE(master(), linked ? std::optional(55.0) : none);
        QCOMPARE(fanCv(Paths::motorManagementRegulationForCoil(0), ParamClass::NoEmcyFanCv), none);
        // The normalised form is checked instead of FanCv because FanCvOutput leaves a FanCv in
        // another unit empty anyway, yet still writes the normalised form; an empty FanCv would
        // prove nothing in the Factor rows.
        QCOMPARE(fanCv(Paths::motorManagementRegulationForCoilFanCv(0), ParamClass::AnalogSignalValue), none);

        // Destroyed by hand while the tree is still there, so that the master can be read
        // afterwards.
        state.reset();
        QCOMPARE(master(), none);
    }
};

QTEST_GUILESS_MAIN(TestSlaveCoilState)

#include "tst_slavecoilstate.moc"
