#include "data/DataStore.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/flow/BypassValveCore.h"
#include "regl/flow/FlowControl.h"
#include "regl/freecooling/FreeCoolingCore.h"
#include "regl/freecooling/FreeCoolingOperationActiveCore.h"
#include "regl/freecooling/FreeCoolingValveEmcyCore.h"
#include "regl/hrc/HrcDiagnosisCore.h"
#include "regl/hrc/HrcOperationCore.h"
#include "regl/pump/CirculationPumpCore.h"
#include "support/DataStoreCopy.h"
#include "support/LogCapture.h"
#include "support/SqlRows.h"
#include "support/UnitTree.h"

#include <QFileInfo>
#include <QHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Data::Tree::BoolProcessData;
using Data::Tree::DataPointError;
using Data::Tree::ParamClass;
using Regl::FlowControl;
using Regl::FlowControlCoreFactory;
namespace Paths = Data::Tree::Paths;

namespace {

using NodePtr = FlowControlCoreFactory::NodePtr;

// What the cores made by the test's factory did, and the living ones by name.
struct CoreRecord
{
    QStringList log;
    QHash<QString, QObject *> cores;
};

// A real core that writes its construction, its steps and its end into the record.
template<typename Core>
class Logged : public Core
{
public:
    template<typename... Args>
    Logged(CoreRecord *record, QString name, Args &&...args)
        : Core(std::forward<Args>(args)...)
        , m_record(record)
        , m_name(std::move(name))
    {
        m_record->log << QStringLiteral("new ") + m_name;
        m_record->cores.insert(m_name, this);
    }
    ~Logged() override
    {
        m_record->log << QStringLiteral("delete ") + m_name;
        m_record->cores.remove(m_name);
    }
    void process() override
    {
        m_record->log << QStringLiteral("step ") + m_name;
        Core::process();
    }

private:
    CoreRecord *m_record;
    QString m_name;
};

QString coilName(const char *kind, const NodePtr &node)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(node->subidx());
}

FlowControlCoreFactory loggedFactory(CoreRecord *log)
{
    using namespace Regl;
    FlowControlCoreFactory factory;
    factory.hrcDiagnosis = [log](NodePtr node) {
        return std::make_unique<Logged<HrcDiagnosisCore>>(log, coilName("diagnosis", node), node);
    };
    factory.hrcOperation = [log](FlowControl *flowControl, NodePtr node) {
        return std::make_unique<Logged<HrcOperationCore>>(log, coilName("hrc", node), flowControl, node);
    };
    factory.bypassValve = [log](FlowControl *flowControl, NodePtr node) {
        return std::make_unique<Logged<BypassValveCore>>(log, coilName("bypass", node), flowControl, node);
    };
    factory.circulationPump = [log](NodePtr node, Data::DataStore *store, int coil, int pump) {
        return std::make_unique<Logged<CirculationPumpCore>>(log, QStringLiteral("pump %1/%2").arg(coil).arg(pump),
            node, store, coil, pump);
    };
    factory.freeCooling = [log](FlowControl *flowControl, NodePtr node) {
        return std::make_unique<Logged<FreeCoolingCore>>(log, coilName("freecooling", node), flowControl, node);
    };
    factory.freeCoolingValveEmcy = [log](FlowControl *flowControl, NodePtr node) {
        return std::make_unique<Logged<FreeCoolingValveEmcyCore>>(log, coilName("fcemcy", node), flowControl, node);
    };
    factory.operationActive = [log](int coilCount, NodePtr node) {
        return std::make_unique<Logged<FreeCoolingOperationActiveCore>>(log,
            QStringLiteral("operation %1").arg(coilCount), coilCount, node);
    };
    return factory;
}

// The log lines that start with the prefix.
QStringList linesOf(const QStringList &log, const QString &prefix)
{
    QStringList lines;
    for (const QString &line : log) {
        if (line.startsWith(prefix))
            lines << line;
    }
    return lines;
}

} // namespace

// Flow control on copies of the default databases, with logged real cores (stand-ins where the
// classes are not built yet).
class TestFlowControl : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Data::DataStore> m_store;
    std::unique_ptr<FlowControl> m_flowControl;
    CoreRecord m_record;
    QStringList &m_log = m_record.log;

    // The coil count as stored before flow control starts; the schema's limits are widened so
    // that counts it refuses can be tried.
    void start(qint64 count)
    {
        m_dir = std::make_unique<QTemporaryDir>();
        TestSupport::copyDefaultDatabases(*m_dir);
        TestSupport::sqlRows(m_dir->filePath(QFileInfo(Data::DataStore::databaseFile(Data::NodeParam)).fileName()),
            QStringLiteral("UPDATE param_int64_classes SET param_int64_classes_min = -5, "
                           "param_int64_classes_max = 10 WHERE param_classes_id = %1")
                .arg(ParamClass::CoilCount));
        m_store = TestSupport::makeDataStore(*m_dir);
        QCOMPARE(coilCount()->setContent(count), DataPointError::None);
        m_log.clear();
        m_flowControl = std::make_unique<FlowControl>(m_store.get(), loggedFactory(&m_record));
    }
    std::shared_ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const
    {
        return m_store->rootNode()->getNode(path);
    }
    std::shared_ptr<Data::Tree::Int64Param> coilCount() const
    {
        return node(Paths::heatExchangerCoils())->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount);
    }
    std::shared_ptr<BoolProcessData> flag(const Data::Tree::PurePath &path, ParamClass::Id id) const
    {
        return node(path)->dataPoint<BoolProcessData>(id);
    }
    std::optional<bool> pumpSummary() const
    {
        return flag(Paths::motorManagementFeaturesDiagnosis(), ParamClass::OneCirculationPumpWarningActive)->content();
    }
    std::optional<bool> valveEmcy() const
    {
        return flag(Paths::flowControlFeaturesDiagnosis(), ParamClass::OneValveEmcyAlarmActive)->content();
    }

private slots:
    void cleanup()
    {
        m_flowControl.reset();
        m_store.reset();
        m_dir.reset();
    }

    // The cores of each coil in their order, the operation message first; an empty or negative
    // count builds no coil, one beyond the catalogue builds five with a warning.
    void build_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QStringList>("created");
        QTest::newRow("0") << qint64(0) << QStringList { "new operation 0" };
        QTest::newRow("negative") << qint64(-1) << QStringList { "new operation 0" };
        QTest::newRow("2") << qint64(2)
                           << QStringList { "new operation 2", "new diagnosis 0", "new hrc 0", "new bypass 0",
                                  "new pump 0/0", "new pump 0/1", "new freecooling 0", "new fcemcy 0",
                                  "new diagnosis 1", "new hrc 1", "new bypass 1", "new pump 1/0", "new pump 1/1",
                                  "new freecooling 1", "new fcemcy 1" };
    }
    void build()
    {
        QFETCH(qint64, count);
        QFETCH(QStringList, created);
        start(count);
        // The heat-recovery cores also step when the pumps that follow them publish their alarms.
        QCOMPARE(linesOf(m_log, QStringLiteral("new ")), created);

        // Every step writes the pump summary, with or without pumps.
        m_flowControl->process();
        QCOMPARE(pumpSummary(), std::optional(false));
        // Written only when a valve announces its emergency flag, as the bypass cores do on
        // their first step.
        QCOMPARE(valveEmcy(), count > 0 ? std::optional(false) : std::nullopt);
    }

    void beyondCatalogue()
    {
        TestSupport::LogCapture capture;
        start(7);
        QCOMPARE(linesOf(m_log, QStringLiteral("new bypass")).size(), 5);
        QCOMPARE(m_log.first(), QStringLiteral("new operation 5"));
        QCOMPARE(capture.count(QStringLiteral("CoilCount 7 is beyond the path catalogue")), 1);
    }

    // 3 → 2: every per-coil core goes, then the old operation message, and the new one comes
    // before the new coils' cores.
    void rebuild()
    {
        start(3);
        m_log.clear();
        QCOMPARE(coilCount()->setContent(2), DataPointError::None);
        const QStringList deleted = linesOf(m_log, QStringLiteral("delete "));
        QCOMPARE(deleted.size(), 21 + 1);
        QCOMPARE(linesOf(m_log, QStringLiteral("new ")).size(), 14 + 1);
        const auto newOperation = m_log.indexOf(QStringLiteral("new operation 2"));
        QVERIFY(newOperation >= 0);
        QCOMPARE(m_log.indexOf(QStringLiteral("delete operation 3")), newOperation - 1);
        QVERIFY(m_log.indexOf(QStringLiteral("delete fcemcy 2")) < newOperation);
        QCOMPARE(m_log.indexOf(QStringLiteral("new diagnosis 0")), newOperation + 1);
    }

    // The step's order, also at once on a change of manual mode or of the start-up state.
    void stepOrder_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("cyclic") << QStringLiteral("cyclic");
        QTest::newRow("manual mode") << QStringLiteral("manual");
        QTest::newRow("start-up done") << QStringLiteral("startup");
    }
    void stepOrder()
    {
        QFETCH(QString, trigger);
        start(2);
        QSignalSpy manualChanged(m_flowControl.get(), &FlowControl::manualModeChanged);
        QSignalSpy startupChanged(m_flowControl.get(), &FlowControl::startupChanged);
        m_log.clear();
        if (trigger == QLatin1String("cyclic"))
            m_flowControl->process();
        else if (trigger == QLatin1String("manual"))
            flag(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualModeActive)->setContent(true);
        else
            flag(Paths::system(), ParamClass::StartupReallyDone)->setContent(false);
        QCOMPARE(m_log,
            (QStringList { "step hrc 0", "step hrc 1", "step bypass 0", "step bypass 1", "step diagnosis 0",
                "step diagnosis 1", "step pump 0/0", "step pump 0/1", "step pump 1/0", "step pump 1/1" }));
        QCOMPARE(pumpSummary(), std::optional(false));
        QCOMPARE(manualChanged.count(), int(trigger == QLatin1String("manual")));
        QCOMPARE(startupChanged.count(), int(trigger == QLatin1String("startup")));
        QCOMPARE(m_flowControl->manualModeActive(), trigger == QLatin1String("manual"));
        if (trigger == QLatin1String("startup"))
            QVERIFY(m_flowControl->startupActive());
    }

    // A pump's fault contact is summed up at the next step, and cleared the same way.
    void pumpAlarmSummed()
    {
        start(2);
        const auto contact = node(Paths::envDevicesIocDigitalInput(3));
        QVERIFY(TestSupport::UnitTree::select(
            node(Paths::motorManagementFeaturesAlarmCirculationPumpForCoilForCirculationPumpStartAlarmCirculationPump(1,
                1)),
            ParamClass::DigitalInputSrc, contact));
        contact->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(true);
        QCOMPARE(pumpSummary(), std::nullopt);
        m_flowControl->process();
        QCOMPARE(pumpSummary(), std::optional(true));
        contact->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(false);
        m_flowControl->process();
        QCOMPARE(pumpSummary(), std::optional(false));
    }

    // Any one valve's emergency sets the message; the last one clearing resets it.
    void valveEmergency_data()
    {
        QTest::addColumn<QString>("valve");
        QTest::newRow("bypass") << QStringLiteral("bypass");
        QTest::newRow("heat recovery") << QStringLiteral("hrc");
        QTest::newRow("free cooling") << QStringLiteral("fc");
    }
    void valveEmergency()
    {
        QFETCH(QString, valve);
        start(2);
        // The bypass and free-cooling emergency cores announce their own flags; the stand-in is told
        // to by the test.
        const auto raise = [&](int coil, bool active) {
            if (valve == QLatin1String("bypass")) {
                flag(Paths::flowControlFeaturesEmcyOperationForBypassValve(coil),
                    ParamClass::BypassValveEmcyAlarmActive)
                    ->setContent(active);
            } else if (valve == QLatin1String("hrc")) {
                flag(Paths::flowControlFeaturesEmcyOperationForHrcValve(coil), ParamClass::HrcValveEmcyAlarmActive)
                    ->setContent(active);
                auto *core
                    = qobject_cast<Regl::HrcOperationCore *>(m_record.cores.value(QStringLiteral("hrc %1").arg(coil)));
                QVERIFY(core);
                emit core->hrcValveEmcyAlarmActiveChanged(active);
            } else {
                flag(Paths::flowControlFeaturesEmcyOperationForFreeCoolingValve(coil),
                    ParamClass::FreeCoolingValveEmcyAlarmActive)
                    ->setContent(active);
            }
        };
        QCOMPARE(valveEmcy(), std::nullopt);
        raise(1, true);
        QCOMPARE(valveEmcy(), std::optional(true));
        raise(0, true);
        raise(1, false);
        QCOMPARE(valveEmcy(), std::optional(true));
        raise(0, false);
        QCOMPARE(valveEmcy(), std::optional(false));
    }
};

QTEST_GUILESS_MAIN(TestFlowControl)
#include "tst_flowcontrol.moc"
