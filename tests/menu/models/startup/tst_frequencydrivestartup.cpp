/*
 * Runs the startup scan of frequency drives from the bus up to the texts on the page. A simulated
 * or silent drive sits behind an in-memory CAN bus, a timer steps the fan manager, and the tests
 * wait until the validator's lists show the expected fan. One test takes a drive from compatible
 * to incompatible by raising the fan's maximum speed, and another reads the detail page of a drive
 * that never answered in six languages. The last one records the order in which a commit writes to
 * fans and drives, and shows that repeating it changes nothing.
 */
#include "DriveRig.h"
#include "data/DataStore.h"
#include "data/enum/DeviceType.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/Environment.h"
#include "env/act/fan/FanDriveManager.h"
#include "env/act/vfd/FrequencyDriveManager.h"
#include "menu/SecurityManager.h"
#include "menu/models/startup/FanDriveStartupModel.h"
#include "menu/models/startup/FanDriveStartupValidator.h"
#include "menu/models/startup/FrequencyDriveStartupValidator.h"
#include "menu/models/startup/StartupModelFactory.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuElementModel.h"
#include "menu/models/tree/MenuStorage.h"
#include "menu/models/tree/MenuStorageModel.h"
#include "menu/texts/TextsDataPoint.h"
#include "support/EepromFiles.h"
#include "support/LogCapture.h"
#include "support/SimulatedFrequencyDrive.h"
#include "support/TxioBus.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSqlQuery>
#include <QTest>
#include <QTranslator>

#include <memory>

using Data::Tree::Node;
using Data::Tree::ParamClass;
using Menu::Models::FanDriveStartupModel;
using Menu::Models::FanDriveStartupValidator;
using TestSupport::LogCapture;
using TestSupport::SimulatedFrequencyDrive;
namespace Paths = Data::Tree::Paths;

namespace {

// Longest wait for one expected state. QTRY_COMPARE_WITH_TIMEOUT returns as soon as the values
// match, so only a failing run takes this long.
constexpr int sequenceMs = 8000;

// A rail unit that allows frequency drives, with the I/O modules on the in-memory CAN bus and the
// menu's own factory for the wizard's objects.
struct DriveUnit
{
    DriveUnit()
        : bus(TestSupport::EepromFiles::board(Data::Enum::DeviceType::TavoRail, Data::Enum::SystemVariant::PellAc1))
    {
        bus.make();
        // Starts without fans, so that a test decides when the first one appears by raising the
        // count.
        fanCount()->setContent(0);
        options.driveTiming = DriveRig::shortTiming();
        options.passwordFile = QStringLiteral("no-password");
        // The options only point to the unit's factory, so the unit must outlive each manager
        // built from them. The tests declare the unit first, which destroys it last.
        options.startupFactory = &factory;
    }
    // The first I/O module up with its gateway ports; the devices behind them answer as `device` does.
    void bootModule(TestSupport::TxioBus::TunnelDevice device)
    {
        // Set before the module boots and its ports connect, so that the first request through the
        // gateway already meets this device.
        bus.tunnelDevice = std::move(device);
        emit bus.nmt()->nmtBootIndication(0x31, 5, 0);
        bus.txio(0).setGatewayPortConnection();
    }
    // The fans driven by frequency drives, their cyclic step every 20 ms on `tick`.
    std::unique_ptr<Env::Act::Fan::FanDriveManager> startFrequencyDrives(QTimer &tick)
    {
        // Set before the manager is built, so that it starts with this drive type instead of
        // having to follow a change.
        fans()
            ->dataPoint<Data::Tree::EnumParam>(ParamClass::FanDriveType)
            ->setContent(Data::Enum::FanDriveType::FrequencyDrive);
        auto manager = std::make_unique<Env::Act::Fan::FanDriveManager>(fans(), bus.store.get(), nullptr,
            bus.manager.get(), options);
        // process() runs from the event loop, so the scan advances only while a test waits. At 20
        // ms a step, a full wait of 8000 ms allows about 400 steps. The manager is the receiver,
        // so the connection ends with it.
        QObject::connect(&tick, &QTimer::timeout, manager.get(), &Env::Act::Fan::FanDriveManager::process);
        tick.start(20);
        return manager;
    }
    std::shared_ptr<Node> root() const { return bus.store->rootNode(); }
    std::shared_ptr<Node> fans() const { return root()->getNode(Paths::heatExchangerFans()); }
    // Holds the values entered once for all fans; a commit copies them from here to the single
    // fans and drives.
    std::shared_ptr<Node> startup() const { return root()->getNode(Paths::heatExchangerFansStartup()); }
    std::shared_ptr<Data::Tree::Int64Param> fanCount() const
    {
        return fans()->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount);
    }
    // Gives -1 when the query fails or yields no row, a value that no real count can take.
    int versions() const
    {
        QSqlQuery query(root()->connection().database());
        return query.exec(QStringLiteral("SELECT COUNT(*) FROM param_object_versions")) && query.next()
            ? query.value(0).toInt()
            : -1;
    }

    TestSupport::TxioBus bus;
    Menu::Models::StartupModelFactory factory;
    Env::Act::Fan::FanManagerOptions options;
};

} // namespace

class TestFrequencyDriveStartup : public QObject
{
    Q_OBJECT

private slots:
    // Keeps the comma in speed texts such as "1,100/1,200" on every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // One drive on the wire as the fan-scan page and the fans page see it, through the state's pair.
    void scanOfOneDrive()
    {
        DriveUnit unit;
        SimulatedFrequencyDrive simulated;
        DriveRig::benchDrive(simulated);
        unit.bootModule([&](quint8, quint8, quint8 address, const QByteArray &pdu) {
            // An empty answer stands for silence, both at other addresses and when the simulated
            // drive has no reply to the request.
            return address == SimulatedFrequencyDrive::serverAddress ? simulated.answer(pdu).value_or(QByteArray())
                                                                     : QByteArray();
        });
        const auto drive = unit.root()->getNode(Paths::envActuatorsVfd(0));
        // Appears on the page padded to five digits, as "FAW01234".
        drive->dataPoint<Data::Tree::Int64Param>(ParamClass::VfdFawCode)->setContent(1234);
        // Together with the next value this fixes the ratio of speed to frequency: 1000 rpm at 50
        // Hz is 20 rpm per Hz, so the drive's 60 Hz allow 1200 rpm. The fan's maximum of 1100 rpm
        // needs 55 Hz and fits.
        drive->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdMotorFreqNominal)->setContent(50.0);
        drive->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdFanSpeedNominal)->setContent(1000.0);
        unit.root()
            ->getNode(Paths::envActuatorsEcFan(0))
            ->dataPoint<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax)
            ->setContent(1100.0);
        LogCapture quiet;
        QTimer tick;
        const auto driveManager = unit.startFrequencyDrives(tick);
        auto *model = driveManager->fanDriveStartupModel();
        auto *validator = qobject_cast<FanDriveStartupValidator *>(driveManager->fanDriveStartupValidator());
        // The cast gives null for an object of another class, so this check comes before either
        // pointer is used.
        QVERIFY(model && validator);
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Raised only after the tester is attached, so that the insertion is checked too. The row
        // is expected at once, before the drive has been scanned.
        unit.fanCount()->setContent(1);
        QCOMPARE(model->rowCount(), 1);

        // Asks the model again on each call, so that a waiting comparison sees a text change
        // between two polls.
        const auto text = [&](int role) { return model->index(0, 0).data(role).toString(); };
        // The lists name fans by number, so "1" is the fan in row 0. Once it stands here, its
        // status and FAW number are already known and are compared without another wait.
        QTRY_COMPARE_WITH_TIMEOUT(validator->fansWithCompatibleFanSpec(), QStringLiteral("1"), sequenceMs);
        QCOMPARE(text(FanDriveStartupModel::FanStatusRole), QStringLiteral("Connected"));
        QCOMPARE(text(FanDriveStartupModel::FanVtNumberRole), QStringLiteral("FAW01234"));
        // The fan's maximum speed, then the speed at the drive's 60 Hz high speed; the drive takes the
        // maximum speed a moment after it operates.
        QTRY_COMPARE_WITH_TIMEOUT(text(FanDriveStartupModel::FanSpeedRpmRole), QStringLiteral("1,100/1,200"),
            sequenceMs);
        QCOMPARE(validator->fansInOperationalState(), QStringLiteral("1"));
        QVERIFY(validator->allFansValid());
        QVERIFY(validator->startupFanConfigValid());

        // A speed beyond high speed makes the drive "Wrong".
        unit.root()
            ->getNode(Paths::envActuatorsEcFan(0))
            ->dataPoint<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax)
            ->setContent(1300.0);
        // At 20 rpm per Hz, 1300 rpm would need 65 Hz, more than the drive's 60 Hz. The verdict
        // changes while the manager keeps running; no new scan is started by the test.
        QTRY_COMPARE_WITH_TIMEOUT(validator->fansWithIncompatibleFanSpec(), QStringLiteral("1"), sequenceMs);
        QVERIFY(!validator->allFansValid());
        tick.stop();
    }

    // One run per language, since the expected text is itself translated.
    void missingDriveDetails_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *locale : { "en_US", "de_DE", "fr_FR", "es_ES", "pt_PT", "ja_JP" })
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }

    // The details that the fan scan opens for a drive that never answered: its identity, its speeds
    // and limits, its motor frequencies, power and hours each read "no value", not zeros.
    void missingDriveDetails()
    {
        QFETCH(QString, locale);
        QTranslator texts;
        QVERIFY(texts.load(QStringLiteral(":/i18n/translations/tavo_%1.qm").arg(locale)));
        QCoreApplication::installTranslator(&texts);
        DriveUnit unit;
        // No address ever answers, so the scan can only end with the drive among the missing ones.
        unit.bootModule([](quint8, quint8, quint8, const QByteArray &) { return QByteArray(); });
        LogCapture quiet;
        QTimer tick;
        const auto driveManager = unit.startFrequencyDrives(tick);
        unit.fanCount()->setContent(1);
        auto *validator = qobject_cast<FanDriveStartupValidator *>(driveManager->fanDriveStartupValidator());
        QVERIFY(validator);
        // The page is read only after the scan has given up on the drive; before that its state is
        // not settled.
        QTRY_COMPARE_WITH_TIMEOUT(validator->fansNotInOperationalState(), QStringLiteral("1"), sequenceMs);

        Env::Environment environment(unit.root()->getNode(Paths::envSensors())->parent());
        Menu::SecurityManager security(unit.root()->getNode(Paths::system()), unit.bus.store->eventManager(),
            unit.bus.dir.filePath(QStringLiteral("no-code")));
        // Switched on before the page is read, because the lookup below accepts only visible rows.
        security.expertMode()->setActive(true);
        Menu::Models::MenuStorage menu(unit.root(), &environment);
        // Works with pointers to the menu, the environment and the security manager. It is
        // declared after them and therefore destroyed before them.
        Menu::Models::MenuStorageModel page(&menu, nullptr, unit.root(), &environment, &security);
        page.setMenuPosition(
            { { QStringLiteral("level"), QVariant::fromValue(Menu::Models::MenuLevel::Levels::ConfigEcFan) },
                { QStringLiteral("subidx"), 0 } });
        // The value a row of the page shows for the class, or that it shows none.
        const auto shown = [&page](ParamClass::Id id) {
            for (int row = 0; row < page.rowCount(); ++row) {
                const QModelIndex index = page.index(row);
                const auto element = index.data(int(Menu::Models::MenuStorageModel::Roles::ElementRole))
                                         .value<Menu::Models::MenuElement>();
                const auto point = element.dataPoint();
                if (point && point->paramClassId() == id
                    && index.data(int(Menu::Models::MenuStorageModel::Roles::IsVisibleRole)).toBool())
                    return page.menuElementModelCache(element)->decorator()->property("textValue").toString();
            }
            return QStringLiteral("(no row of class %1)").arg(id);
        };
        // Comes from the menu's own texts in the installed language, so the expectation follows
        // the locale.
        const QString noValue = Menu::Texts::TextsDataPoint().noValueText();
        // Without this check, a language lacking the translation would compare the English text
        // with itself and pass. Only en_US may read "no value".
        QVERIFY(noValue != QStringLiteral("no value") || locale == QLatin1String("en_US"));
        for (const ParamClass::Id told : { ParamClass::EcFanMotorType, ParamClass::EcFanSpeedCurMax,
                 ParamClass::CurEcFanSpeedMaxLimit, ParamClass::CurPolicyEcFanSpeedMax, ParamClass::EcFanSpeedRpm,
                 ParamClass::EcFanSpeedPercent, ParamClass::CurVfdMotorFreqMax, ParamClass::CurVfdMotorFreq,
                 ParamClass::EcFanPower, ParamClass::EcFanOperatingTime })
            QCOMPARE(shown(told), noValue);
        tick.stop();
        // Removed so that the next language starts without these texts.
        QCoreApplication::removeTranslator(&texts);
    }

    // The maximum speed goes to every fan, then each drive takes its three values; a second commit
    // of the same values stores nothing.
    void commitOrder()
    {
        DriveUnit unit;
        LogCapture quiet;
        // Built directly, with no module booted and no timer running, so whatever the test records
        // happens inside commitFanConfig() itself.
        const auto driveManager = std::make_unique<Env::Act::Vfd::FrequencyDriveManager>(unit.fans(),
            unit.bus.store->eventManager(), unit.bus.manager.get(), DriveRig::shortTiming());
        const auto startup = unit.startup();
        // These four values go to the startup node only. The fans and drives still hold other
        // values, which is why the first commit makes them emit a change.
        startup->dataPoint<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax)->setContent(1250.0);
        startup->dataPoint<Data::Tree::Int64Param>(ParamClass::VfdFawCode)->setContent(4321);
        startup->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdMotorFreqNominal)->setContent(60.0);
        startup->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdFanSpeedNominal)->setContent(980.0);
        QStringList order;
        // Two indices are the fewest that show all fans coming before all drives and each drive's
        // values staying together. Writes to higher indices would not be recorded.
        for (int index = 0; index < 2; ++index) {
            const auto fan = unit.root()->getNode(Paths::envActuatorsEcFan(index));
            const auto drive = unit.root()->getNode(Paths::envActuatorsVfd(index));
            // The index is captured by value, because the loop variable is gone when the signal
            // fires; the list is captured by reference, so that all eight connections write into
            // one sequence.
            QObject::connect(fan->dataPoint<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax).get(),
                &Data::Tree::Float64Param::contentChanged,
                [&order, index] { order << QStringLiteral("fan %1").arg(index); });
            QObject::connect(drive->dataPoint<Data::Tree::Int64Param>(ParamClass::VfdFawCode).get(),
                &Data::Tree::Int64Param::contentChanged,
                [&order, index] { order << QStringLiteral("faw %1").arg(index); });
            QObject::connect(drive->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdMotorFreqNominal).get(),
                &Data::Tree::Float64Param::contentChanged,
                [&order, index] { order << QStringLiteral("freq %1").arg(index); });
            QObject::connect(drive->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdFanSpeedNominal).get(),
                &Data::Tree::Float64Param::contentChanged,
                [&order, index] { order << QStringLiteral("speed %1").arg(index); });
        }
        Menu::Models::FrequencyDriveStartupValidator validator(startup, driveManager.get());
        // No drive has been scanned yet, so the fans cannot count as valid and the operational
        // list is empty.
        QVERIFY(!validator.allFansValid());
        QCOMPARE(validator.fansInOperationalState(), QString());

        validator.commitFanConfig();
        // Going fan by fan, as in fan 0, faw 0, freq 0, speed 0, fan 1, would fail here.
        QCOMPARE(order, (QStringList { "fan 0", "fan 1", "faw 0", "freq 0", "speed 0", "faw 1", "freq 1", "speed 1" }));
        // Taken after the first commit, which may store versions, so that only the second one is
        // measured.
        const int versions = unit.versions();
        order.clear();
        validator.commitFanConfig();
        QCOMPARE(order, QStringList());
        // Complements the check above: no point signalled a change, and no version was added to
        // the database without a signal either.
        QCOMPARE(unit.versions(), versions);
    }
};

// The timers, the waiting comparisons and the translators need an event loop and a core
// application, but no GUI.
QTEST_GUILESS_MAIN(TestFrequencyDriveStartup)
#include "tst_frequencydrivestartup.moc"
