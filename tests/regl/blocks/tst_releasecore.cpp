#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/blocks/ReleaseCore.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::ParamClass;
using Regl::ReleaseCore;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

class TestReleaseCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    std::shared_ptr<Data::Tree::Node> releaseNode() const
    {
        return m_tree->node(Paths::motorManagementRegulationForCoilRelease(1));
    }
    std::shared_ptr<BoolProcessData> releaseActive() const
    {
        return releaseNode()->dataPoint<BoolProcessData>(ParamClass::ReleaseActive);
    }
    void selectInput() const
    {
        QVERIFY(UnitTree::select(m_tree->node(Paths::motorManagementRegulationForCoilReleaseSwitchRelease(1)),
            ParamClass::DigitalInputSrc, m_tree->node(Paths::envDevicesIocDigitalInput(2))));
    }
    void setInput(const std::optional<bool> &value) const
    {
        m_tree->point<BoolProcessData>(Paths::envDevicesIocDigitalInput(2), ParamClass::DigitalSignalValue)
            ->setContent(value);
    }

private slots:
    void init()
    {
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
    }

    void cleanup() { m_tree.reset(); }

    // Released without a chosen signal or when it is lost; held (not released) while the chosen
    // input has not been read since the start; otherwise the signal, inverted on request.
    void state_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<std::optional<bool>>("input");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<bool>("expected");

        QTest::newRow("no source") << false << std::optional(false) << true << true;
        QTest::newRow("input not read yet") << true << std::optional<bool>() << true << false;
        QTest::newRow("input on") << true << std::optional(true) << false << true;
        QTest::newRow("input off") << true << std::optional(false) << false << false;
        QTest::newRow("input off, inverted") << true << std::optional(false) << true << true;
    }

    void state()
    {
        QFETCH(bool, selected);
        QFETCH(std::optional<bool>, input);
        QFETCH(bool, invert);
        QFETCH(bool, expected);

        setInput(input);
        if (selected)
            selectInput();
        m_tree
            ->point<BoolParam>(Paths::motorManagementRegulationForCoilReleaseSwitchRelease(1), ParamClass::SignalInvert)
            ->setContent(invert);
        const ReleaseCore core(releaseNode());
        QCOMPARE(core.releaseActive(), expected);
        QCOMPARE(core.property("releaseActive").toBool(), expected);
        QCOMPARE(releaseActive()->content(), std::optional(expected));
    }

    // An input that is off from before the start: the release never reads true, neither before
    // the first reading of the inputs nor at it. A value lost later releases the coil.
    void inputOffFromBeforeTheStart()
    {
        selectInput();
        bool everReleased = false;
        const QObject watch;
        connect(releaseActive().get(), &BoolProcessData::contentChanged, &watch,
            [&everReleased](const std::optional<bool> &written) { everReleased |= written.value_or(true); });
        const ReleaseCore core(releaseNode());
        QVERIFY(!core.releaseActive());
        setInput(false);
        QVERIFY(!core.releaseActive());
        QVERIFY(!everReleased);
        setInput(std::nullopt);
        QVERIFY(core.releaseActive());
    }

    // The input switching off withdraws the release once; the last value outlives the core.
    void inputSwitchingOff()
    {
        setInput(true);
        selectInput();
        auto core = std::make_unique<ReleaseCore>(releaseNode());
        QSignalSpy spy(core.get(), &ReleaseCore::releaseActiveChanged);
        setInput(false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), false);
        QCOMPARE(releaseActive()->content(), std::optional(false));
        setInput(false);
        QCOMPARE(spy.count(), 1);

        core.reset();
        QCOMPARE(releaseActive()->content(), std::optional(false));
    }

    // Cleared by another writer, ReleaseActive reads as released.
    void emptyReleaseActive()
    {
        selectInput();
        setInput(false);
        const ReleaseCore core(releaseNode());
        QVERIFY(!core.releaseActive());
        releaseActive()->setContent(std::nullopt);
        QVERIFY(core.releaseActive());
    }

    // Without its data point the coil counts as released, and the core still follows its switch.
    void missingReleaseActive()
    {
        m_tree
            = std::make_unique<UnitTree>(QStringLiteral("DELETE FROM param_bool_classes WHERE param_classes_id = 297;\n"
                                                        "DELETE FROM param_classes WHERE param_classes_id = 297;\n"));
        QVERIFY(m_tree->isValid());
        TestSupport::LogCapture log;
        selectInput();
        setInput(true);
        ReleaseCore core(releaseNode());
        QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::ReleaseActive")));
        QSignalSpy spy(&core, &ReleaseCore::releaseActiveChanged);
        setInput(false);
        QCOMPARE(spy.count(), 1);
        QVERIFY(core.releaseActive());
    }
};

QTEST_GUILESS_MAIN(TestReleaseCore)
#include "tst_releasecore.moc"
