/*
 * Checks which value becomes the current setpoint of a coil in each setpoint mode: the parameter,
 * a selected temperature signal, or nothing. The source object is bound to one mode when it is
 * made and keeps the setpoint up to date as long as it lives, so the tests hold it in a local
 * variable while they change its inputs. A fresh tree for each row keeps the rows apart.
 */
#include "data/enum/HrcSetpointMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/hrc/HrcSetpointTempValueSrc.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <memory>
#include <optional>

using Data::Enum::HrcSetpointMode;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Regl::HrcSetpointTempValueSrc;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

// Parameter, source selection and setpoint all belong to this coil. The temperature signals have
// numbers of their own and are not bound to a coil.
constexpr int coil = 3;
const std::optional<double> none;

} // namespace

class TestHrcSetpointSource : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    std::shared_ptr<Data::Tree::Node> operationNode() const
    {
        return m_tree->node(Paths::flowControlRegulationHrcOperationForCoil(coil));
    }
    // The caller has to keep the result. Dropping it ends the updates and empties the setpoint.
    std::unique_ptr<HrcSetpointTempValueSrc> make(int mode) const
    {
        return std::make_unique<HrcSetpointTempValueSrc>(operationNode(), mode);
    }
    // Also checks that the tree accepted the value, so a refused write shows up here and not as a
    // wrong setpoint later.
    void setParam(double value) const
    {
        QCOMPARE(operationNode()->dataPoint<Float64Param>(ParamClass::HrcTempSp)->setContent(value),
            Data::Tree::DataPointError::None);
    }
    void setSignal(int signal, std::optional<double> value) const
    {
        m_tree->point<Float64ProcessData>(Paths::envSensorsTempSpSignal(signal), ParamClass::TempValue)
            ->setContent(value);
    }
    // The signal node as the setpoint's source, or none for -1.
    void selectSignal(int signal) const
    {
        QVERIFY(UnitTree::select(operationNode(), ParamClass::HrcTempSpSrc,
            signal >= 0 ? m_tree->node(Paths::envSensorsTempSpSignal(signal)) : nullptr));
    }
    std::shared_ptr<Float64ProcessData> setpoint() const
    {
        return operationNode()->dataPoint<Float64ProcessData>(ParamClass::CurHrcTempSp);
    }

private slots:
    // Runs before each row. If the tree is not valid, the row is not run.
    void init()
    {
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
    }
    // The sources are local to the tests and are gone before the tree they write to.
    void cleanup() { m_tree.reset(); }

    // A selected signal with a value of 30.2 is in place from the start and must not win over the
    // parameter.
    void parameterMode()
    {
        setParam(45.0);
        selectSignal(0);
        setSignal(0, 30.2);
        const auto source = make(HrcSetpointMode::HrcTempSetpoint);
        QCOMPARE(setpoint()->content(), std::optional(45.0));
        setParam(47.5);
        QCOMPARE(setpoint()->content(), std::optional(47.5));
        // The signal does not reach the setpoint in this mode.
        selectSignal(1);
        setSignal(1, 21.0);
        QCOMPARE(setpoint()->content(), std::optional(47.5));
    }

    void signalMode()
    {
        setParam(45.0);
        setSignal(0, 30.2);
        setSignal(1, 21.0);
        const auto source = make(HrcSetpointMode::HrcTempSetpointExternalAnalog);
        // The parameter and both signals have values, but no signal is selected. The setpoint
        // stays empty and does not fall back to 45.
        QCOMPARE(setpoint()->content(), none);

        selectSignal(0);
        QCOMPARE(setpoint()->content(), std::optional(30.2));
        setSignal(0, 31.0);
        QCOMPARE(setpoint()->content(), std::optional(31.0));

        // Another signal: through empty to its value; the old one is no longer followed.
        QList<std::optional<double>> changes;
        QObject recorder; // Gone before the list, so the source's last write is not recorded.
        // The recorder is the context of the connection, so its end also ends the recording.
        connect(setpoint().get(), &Float64ProcessData::contentChanged, &recorder,
            [&changes](const std::optional<double> &content) { changes << content; });
        selectSignal(1);
        QCOMPARE(changes, (QList<std::optional<double>> { none, 21.0 }));
        setSignal(0, 33.0);
        setParam(40.0);
        QCOMPARE(setpoint()->content(), std::optional(21.0));

        // A signal without a value empties the setpoint; the last value of 21.0 is not kept.
        setSignal(1, none);
        QCOMPARE(setpoint()->content(), none);
        setSignal(1, 22.0);
        // The signal has a value again, so the empty setpoint below comes from the missing
        // selection.
        selectSignal(-1);
        QCOMPARE(setpoint()->content(), none);
    }

    // Modes without a source keep the setpoint empty whatever the parameter and the signal do.
    void noSource_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("0") << 0;
        QTest::newRow("relative") << int(HrcSetpointMode::HrcRelTempSetpoint);
        QTest::newRow("4") << 4;
    }
    void noSource()
    {
        QFETCH(int, mode);
        // Parameter and signal are both filled, so an empty setpoint can only come from the mode.
        setParam(45.0);
        selectSignal(0);
        setSignal(0, 30.2);
        const auto source = make(mode);
        QCOMPARE(setpoint()->content(), none);
        setParam(47.5);
        setSignal(0, 31.0);
        selectSignal(1);
        QCOMPARE(setpoint()->content(), none);
    }

    void deletedSourceLeavesSetpointEmpty_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("parameter") << int(HrcSetpointMode::HrcTempSetpoint);
        QTest::newRow("signal") << int(HrcSetpointMode::HrcTempSetpointExternalAnalog);
    }
    void deletedSourceLeavesSetpointEmpty()
    {
        QFETCH(int, mode);
        setParam(45.0);
        selectSignal(0);
        setSignal(0, 30.2);
        auto source = make(mode);
        // Makes sure that there is a value to lose before the source is deleted.
        QVERIFY(setpoint()->content());
        source.reset();
        QCOMPARE(setpoint()->content(), none);
        // Writes to both inputs after the deletion must not bring the setpoint back.
        setParam(47.5);
        setSignal(0, 31.0);
        QCOMPARE(setpoint()->content(), none);
    }
};

QTEST_GUILESS_MAIN(TestHrcSetpointSource)
#include "tst_hrcsetpointsource.moc"
