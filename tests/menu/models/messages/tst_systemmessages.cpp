/*
 * Checks how system messages follow flags in a unit's data tree: a boolean point set to true
 * activates its row in a 23-row source model, and a filter model shows the active rows plus a
 * closing page. MessagesUnit ties the tree, the manager and both models together; tests write
 * flags through set() and read the outcome from the models or the manager. PeriodLog puts the
 * manager's signals into one list, so that their order can be compared too. Timer expiries are
 * invoked by slot name, so no test waits for a period to run out.
 */
#include "data/enum/EcFanErrorState.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/DataPoint.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "menu/models/messages/FilterActiveSystemMessagesModel.h"
#include "menu/models/messages/SystemMessageType.h"
#include "menu/models/messages/SystemMessagesManager.h"
#include "menu/models/messages/SystemMessagesModel.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <optional>

using namespace Data::Tree;
using Menu::Models::FilterActiveSystemMessagesModel;
using Menu::Models::SystemMessagesManager;
using Menu::Models::SystemMessagesModel;
using Menu::Models::SystemMessageType;
using TestSupport::LogCapture;

namespace {

// Names a boolean data point by the function that returns its node's path and by its class id.
// Holding the function and not its result means the constants below call nothing while globals are
// initialised; the path is fetched when set() runs.
struct Flag
{
    const PurePath &(*path)();
    ParamClass::Id id;
};

// allFans, fan and sensors sit on the same node and differ only in their class id, so a wrong id
// here would raise another message without any path error.
const Flag allFans { Paths::motorManagementFeaturesDiagnosis, ParamClass::AllFansVitalAlarmActive };
const Flag extDeviceAlarm { Paths::featuresExtDeviceMonitor, ParamClass::ExtDeviceMonitorAlarmActive };
const Flag fan { Paths::motorManagementFeaturesDiagnosis, ParamClass::OneFanVitalAlarmActive };
const Flag modbusWatchdog { Paths::diagnosis, ParamClass::OneModbusWatchdogWarningActive };
const Flag sensors { Paths::motorManagementFeaturesDiagnosis, ParamClass::OneSensorAlarmActive };
// A data point of a message's source and the content that puts it into the failure.
struct Source
{
    PurePath path;
    ParamClass::Id id;
    // The type inside the variant has to suit the data point that failuresNameTheirSources() picks
    // for the id: true for a bool point, an int made from the enumerator for EcFanErrorState, a
    // number for FanCount.
    QVariant failed;
};

const Flag conductivity { Paths::automaticPurgeFeaturesDiagnosisConductivityWarning,
    ParamClass::ConductivityWarnActive };

// The manager on the unit's tree, with both models checked by the model tester.
struct MessagesUnit
{
    MessagesUnit() = default;
    // The script goes to the tree, which is built before the manager, so a schema changed by it is
    // already in place when the manager looks for its flags.
    explicit MessagesUnit(const QString &script)
        : tree(script)
    {
    }

    // Declaration order matters here: the manager is built from tree.root() and the testers from
    // the manager's models. Destruction runs the other way round, so the testers go first and the
    // tree last.
    TestSupport::UnitTree tree;
    SystemMessagesManager manager { tree.root() };
    QAbstractItemModelTester sourceTester { manager.messagesModel()->sourceModel(),
        QAbstractItemModelTester::FailureReportingMode::QtTest };
    QAbstractItemModelTester filterTester { manager.messagesModel(),
        QAbstractItemModelTester::FailureReportingMode::QtTest };

    // Writes the flag into the tree and nowhere else; the manager has to notice by itself.
    // std::nullopt empties the point, which the tests expect to count as not active.
    void set(const Flag &flag, std::optional<bool> value) const
    {
        tree.point<BoolProcessData>(flag.path(), flag.id)->setContent(value);
    }
    // messagesModel() is the filter; the complete list of messages is the source model behind it.
    QAbstractItemModel *filter() { return manager.messagesModel(); }
    QAbstractItemModel *source() { return manager.messagesModel()->sourceModel(); }
    // Collects one role over the rows in model order, so a single comparison checks the number of
    // rows, their order and their contents. A row without data gives an empty string.
    QStringList column(QAbstractItemModel *model, int role)
    {
        QStringList values;
        for (int row = 0; row < model->rowCount(); ++row)
            values << model->index(row, 0).data(role).toString();
        return values;
    }
    // Runs a slot by its bare name through the meta-object, which stands in for a timer running
    // out. A name that is not found gives false and no compile error, so callers wrap the call in
    // QVERIFY.
    bool invoke(const char *slot) { return QMetaObject::invokeMethod(&manager, slot); }
};

// Each spy records the change signals of the three periods, in order, as "<period> <state>".
struct PeriodLog
{
    // Signals sent before the log exists are not recorded, so a test first brings the manager into
    // its starting state and then creates the log. The connections end with context, so they do
    // not outlive the log whose address the lambdas hold.
    explicit PeriodLog(SystemMessagesManager &manager)
    {
        QObject::connect(&manager, &SystemMessagesManager::confirmationActiveChanged, &context,
            [this](bool active) { note("confirmation", active); });
        QObject::connect(&manager, &SystemMessagesManager::interactionActiveChanged, &context,
            [this](bool active) { note("interaction", active); });
        QObject::connect(&manager, &SystemMessagesManager::debounceActiveChanged, &context,
            [this](bool active) { note("debounce", active); });
        // The count goes into the same list as the periods, so its place relative to them can be
        // checked as well.
        QObject::connect(&manager, &SystemMessagesManager::activeMessageCountChanged, &context,
            [this](int count) { entries << QStringLiteral("count %1").arg(count); });
    }
    // The bool is formatted as a number: note("debounce", true) adds "debounce 1".
    void note(const char *period, bool active) { entries << QStringLiteral("%1 %2").arg(period).arg(active); }
    // Hands over the entries and leaves an empty list, so each comparison covers just the signals
    // since the previous take().
    QStringList take() { return std::exchange(entries, {}); }

    QObject context;
    QStringList entries;
};

} // namespace

// QTest stores the columns of the data tables as QVariant, which needs both types known to the
// meta-type system. The macro has to stand at global scope, ahead of the first use in addColumn or
// QFETCH.
Q_DECLARE_METATYPE(Flag)
Q_DECLARE_METATYPE(Source)

class TestSystemMessages : public QObject
{
    Q_OBJECT

private slots:
    void noFlagLeavesTheClosingPage()
    {
        MessagesUnit unit;
        QCOMPARE(unit.source()->rowCount(), 23);
        QCOMPARE(unit.filter()->rowCount(), 1);
        // The closing page is a row of the filter but not a message: one row, yet a count of 0.
        QCOMPARE(unit.manager.activeMessageCount(), 0);
        const QModelIndex last = unit.filter()->index(0, 0);
        QCOMPARE(last.data(SystemMessagesModel::TypeIdRole).value<SystemMessageType::Id>(),
            SystemMessageType::FinalMessage);
        QCOMPARE(last.data(SystemMessagesModel::HeaderTextRole).toString(), QStringLiteral("End"));
        QVERIFY(last.data(SystemMessagesModel::TextRole).toString().isEmpty());
        // The same page has two headers. The source puts the position in front, row 22 being
        // number 23 of 23, while the filter shows the bare type.
        QCOMPARE(unit.source()->index(22, 0).data(SystemMessagesModel::HeaderTextRole).toString(),
            QStringLiteral("23/23: End"));
    }

    void messageStopsConfirmationFirst()
    {
        MessagesUnit unit;
        // Closing the dialog while there is no message starts the confirmation period. That
        // happens before the log is created, so the first entry expected below is already the end
        // of the period.
        unit.manager.onMessageDialogClosed();
        PeriodLog log(unit.manager);
        unit.set(allFans, true);
        // The confirmation has to end before the new count is announced, so whoever reacts to the
        // count already finds confirmationActive() false.
        QCOMPARE(log.take(), QStringList({ "confirmation 0", "count 1" }));
        QCOMPARE(unit.filter()->rowCount(), 2);
        QVERIFY(!unit.manager.confirmationActive());
        unit.set(allFans, std::nullopt);
        QCOMPARE(log.take(), QStringList({ "count 0" }));
        QCOMPARE(unit.filter()->rowCount(), 1);
    }

    void headersNumberPerType_data()
    {
        QTest::addColumn<QList<Flag>>("flags");
        QTest::addColumn<QStringList>("headers");

        QTest::newRow("one alarm, one warning")
            << QList<Flag> { allFans, conductivity } << QStringList { "Alarm 1/1", "Warning 1/1", "End" };
        // Flags are listed in the order they are set, headers in the order of the source rows. The
        // conductivity warning comes first here and still ends up behind both alarms. Numbering
        // restarts per type: two alarms give 1/2 and 2/2, three warnings 1/3 to 3/3.
        QTest::newRow("two alarms, three warnings")
            << QList<Flag> { conductivity, allFans, sensors, extDeviceAlarm, modbusWatchdog }
            << QStringList { "Alarm 1/2", "Alarm 2/2", "Warning 1/3", "Warning 2/3", "Warning 3/3", "End" };
        // A fan's failure is an alarm, as its events call it.
        QTest::newRow("a fan failure among the alarms") << QList<Flag> { fan, conductivity,
            allFans } << QStringList { "Alarm 1/2", "Alarm 2/2", "Warning 1/1", "End" };
    }

    void headersNumberPerType()
    {
        QFETCH(QList<Flag>, flags);
        QFETCH(QStringList, headers);
        MessagesUnit unit;
        for (const Flag &flag : flags)
            unit.set(flag, true);
        QCOMPARE(unit.column(unit.filter(), SystemMessagesModel::HeaderTextRole), headers);
        // Five flags give six headers but a count of 5, as the closing page is left out.
        QCOMPARE(unit.manager.activeMessageCount(), flags.size());
        // The source numbers by position among all 23 rows, whatever flags are set: row 4 is
        // "5/23" in every data row.
        QCOMPARE(unit.source()->index(4, 0).data(SystemMessagesModel::HeaderTextRole).toString(),
            QStringLiteral("5/23: Alarm"));
    }

    // The source's header column changes with every flag, since the filter's numbers depend on all.
    void flagChangeReportsRowAndHeaders()
    {
        MessagesUnit unit;
        QSignalSpy changes(unit.source(), &QAbstractItemModel::dataChanged);
        // The row already reads as inactive before this write, so false changes nothing visible;
        // both notifications are expected all the same.
        unit.set(fan, false);
        QCOMPARE(changes.count(), 2);
        // The arguments of dataChanged are top left, bottom right and roles. The first signal
        // covers row 5 with just the active role, the second rows 0 to 22.
        QCOMPARE(changes.at(0).at(0).toModelIndex().row(), 5);
        QCOMPARE(changes.at(0).at(2).value<QVector<int>>(), QVector<int> { SystemMessagesModel::IsActiveRole });
        QCOMPARE(changes.at(1).at(0).toModelIndex().row(), 0);
        QCOMPARE(changes.at(1).at(1).toModelIndex().row(), 22);
        QCOMPARE(unit.filter()->rowCount(), 1);
    }

    void rolesOfAMessage()
    {
        MessagesUnit unit;
        const QHash<int, QByteArray> names = unit.filter()->roleNames();
        QCOMPARE(names.value(SystemMessagesModel::IsActiveRole), QByteArray("isActive"));
        QCOMPARE(names.value(SystemMessagesModel::HeaderTextRole), QByteArray("headerText"));
        // 256 is the value of Qt::UserRole, the first number free for a model's own roles.
        QCOMPARE(int(SystemMessagesModel::IsActiveRole), 256);
        const QModelIndex fanRow = unit.source()->index(5, 0);
        QCOMPARE(fanRow.data(SystemMessagesModel::IsActiveRole), QVariant(false));
        QCOMPARE(fanRow.data(SystemMessagesModel::TypeTextRole).toString(), QStringLiteral("Alarm"));
        // No translator is installed, so the text is the key itself.
        QCOMPARE(fanRow.data(SystemMessagesModel::TextRole).toString(), QStringLiteral("OneFanVitalAlarmActive"));
        // The role has to deliver the enum type and not a plain int, since
        // noFlagLeavesTheClosingPage() reads it back with value<SystemMessageType::Id>().
        QCOMPARE(fanRow.data(SystemMessagesModel::TypeIdRole).userType(), qMetaTypeId<SystemMessageType::Id>());
    }

    void badIndexAndRole()
    {
        MessagesUnit unit;
        // Created after the unit, so that messages from its construction cannot disturb the count
        // of two warnings below.
        LogCapture log;
        QVERIFY(!unit.source()->data(QModelIndex(), SystemMessagesModel::TextRole).isValid());
        // Qt::DisplayRole has the value 0, which is the number in the second warning.
        QVERIFY(!unit.source()->index(0, 0).data(Qt::DisplayRole).isValid());
        const auto warnings = log.messages(QtWarningMsg, "tavo.menu.models.SystemMessages");
        QCOMPARE(warnings.size(), 2);
        QVERIFY(warnings.at(0).text.startsWith("SystemMessages: invalid index:"));
        QCOMPARE(warnings.at(1).text, QStringLiteral("No data available for role: 0"));
    }

    void flagMissingFromTheSchema()
    {
        // Created before the unit this time, because the message looked for is logged while the
        // unit is being built.
        LogCapture log;
        MessagesUnit unit(QStringLiteral("DELETE FROM param_bool_classes WHERE param_classes_id = 555;\n"
                                         "DELETE FROM param_classes WHERE param_classes_id = 555;\n"));
        QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::AllFansVital")));
        QCOMPARE(unit.source()->rowCount(), 23);
        // The message without a data point keeps its row, so the rows behind it do not move up; it
        // is inactive and has no text. The alarm set below shows that the other messages still
        // work.
        const QModelIndex missing = unit.source()->index(0, 0);
        QCOMPARE(missing.data(SystemMessagesModel::IsActiveRole), QVariant(false));
        QVERIFY(missing.data(SystemMessagesModel::TextRole).toString().isEmpty());
        unit.set(extDeviceAlarm, true);
        QCOMPARE(unit.column(unit.filter(), SystemMessagesModel::HeaderTextRole), QStringList({ "Alarm 1/1", "End" }));
    }

    void englishTexts()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/translations/tavo_en_US.qm")));
        QCoreApplication::installTranslator(&english);
        MessagesUnit unit;
        const QStringList texts = unit.column(unit.source(), SystemMessagesModel::TextRole);
        const QStringList types = unit.column(unit.source(), SystemMessagesModel::TypeTextRole);
        // Texts are copied into lists while the translator is installed, and it is removed before
        // the first comparison. A failing QCOMPARE leaves the function at once, so a removal
        // placed after it would be skipped.
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(texts.at(0), QStringLiteral("All fans alarm"));
        QCOMPARE(texts.at(10), QStringLiteral("Connection error DAWspray"));
        QCOMPARE(texts.at(21), QStringLiteral("External device warning"));
        QCOMPARE(types.at(0), QStringLiteral("Alarm"));
        QCOMPARE(types.at(22), QStringLiteral("End"));
    }

    void failuresNameTheirSources_data()
    {
        QTest::addColumn<Flag>("flag");
        // The fans the unit is configured with.
        QTest::addColumn<int>("fitted");
        // Each source: its node, its data point and the content that puts it into the failure.
        QTest::addColumn<QList<Source>>("sources");
        QTest::addColumn<QString>("text");
        // Indices start at 0 and the names at 1: input(3) is expected as AnalogInput4,
        // silentFan(1) as "Fan #2".
        const auto input = [](int i) {
            return Source { Paths::envDevicesIocAnalogInput(i), ParamClass::SignalMonitorStateAlarm, true };
        };
        const auto silentFan = [](int i) {
            return Source { Paths::envActuatorsEcFan(i), ParamClass::EcFanErrorState,
                int(Data::Enum::EcFanErrorState::ConnectionError) };
        };
        // Not a failure but a change of the configured count to 3, put among the sources so that
        // it takes effect after the fans have failed.
        const Source fewerFans { Paths::heatExchangerFans(), ParamClass::FanCount, 3 };
        QTest::newRow("no input named") << sensors << 0 << QList<Source> {} << QStringLiteral("OneSensorAlarmActive");
        QTest::newRow("one input") << sensors << 0 << QList<Source> { input(3) }
                                   << QStringLiteral("OneSensorAlarmActive: AnalogInput4");
        // Input 5 fails before input 1, yet the text lists them by number, not by time.
        QTest::newRow("two inputs, in their order")
            << sensors << 0 << QList<Source> { input(4), input(0) }
            << QStringLiteral("OneSensorAlarmActive: AnalogInput1, AnalogInput5");
        QTest::newRow("two silent fans") << fan << 3 << QList<Source> { silentFan(1), silentFan(0) }
                                         << QStringLiteral("OneFanVitalAlarmActive: Fan #1, Fan #2");
        // The nodes of fans from a larger count keep their error state.
        QTest::newRow("a silent fan beyond the count")
            << fan << 3 << QList<Source> { silentFan(13), silentFan(3), silentFan(0) }
            << QStringLiteral("OneFanVitalAlarmActive: Fan #1");
        // With 14 fans the indices 0 to 13 all count, so the four silent fans are named at first.
        // Lowering the count to 3 leaves indices 0 to 2, which drops fans 5 and 14 from the text.
        QTest::newRow("the count lowered below silent fans")
            << fan << 14 << QList<Source> { silentFan(0), silentFan(1), silentFan(4), silentFan(13), fewerFans }
            << QStringLiteral("OneFanVitalAlarmActive: Fan #1, Fan #2");
        // An active alarm names a fan just as a lost connection does, while NoError written to fan
        // 1 must not add it.
        QTest::newRow("a fan in alarm, one without error")
            << fan << 3
            << QList<Source> { { Paths::envActuatorsEcFan(2), ParamClass::EcFanAlarmActive, true },
                   { Paths::envActuatorsEcFan(0), ParamClass::EcFanErrorState,
                       int(Data::Enum::EcFanErrorState::NoError) } }
            << QStringLiteral("OneFanVitalAlarmActive: Fan #3");
    }

    // The sensor error says which inputs it is about, the fan failure which fans (untranslated:
    // the key, the class name of each input, the fan page's title of each fan); a source that fails after the message
    // came is named at once, a fan beyond the configured count never; no module's pins are made up on the way.
    void failuresNameTheirSources()
    {
        QFETCH(Flag, flag);
        QFETCH(int, fitted);
        QFETCH(QList<Source>, sources);
        QFETCH(QString, text);
        MessagesUnit unit;
        // The write itself is compared with DataPointError::None, so a refused count fails here
        // and not later as a puzzling text.
        QCOMPARE(unit.tree.point<Int64Param>(Paths::heatExchangerFans(), ParamClass::FanCount)->setContent(fitted),
            DataPointError::None);
        // The tree is asked for a point by its concrete type, so the id decides which one is used.
        // An id that is neither listed here nor a bool point needs a branch of its own.
        const auto point = [&](const Source &source) -> std::shared_ptr<DataPoint> {
            if (source.id == ParamClass::EcFanErrorState)
                return unit.tree.point<EnumProcessData>(source.path, source.id);
            if (source.id == ParamClass::FanCount)
                return unit.tree.point<Int64Param>(source.path, source.id);
            return unit.tree.point<BoolProcessData>(source.path, source.id);
        };
        // Writing through the variant lets one lambda serve the bool, enum and integer points.
        const auto fail = [&](const Source &source) { point(source)->setVariantContent(source.failed); };
        // Every source there from the start, the first failing before the message, the others after it.
        for (const Source &source : sources)
            point(source);
        // constFirst() must not be called on an empty list, and the first data row has no sources.
        if (!sources.isEmpty())
            fail(sources.constFirst());
        unit.set(flag, true);
        // The spy starts after the flag is set, so it sees just the changes caused by the
        // remaining sources. mid(1) is empty for lists of none or one.
        QSignalSpy texts(unit.source(), &QAbstractItemModel::dataChanged);
        for (const Source &source : sources.mid(1))
            fail(source);
        QCOMPARE(unit.column(unit.filter(), SystemMessagesModel::TextRole).constFirst(), text);
        // With fewer than two sources nothing happens after the message came, so the spy must be
        // empty; from two on it must have seen a change, even where the second source is merely a
        // fan reporting NoError.
        QCOMPARE(texts.isEmpty(), sources.size() < 2);
        QVERIFY(!unit.tree.root()->findNode(Paths::envDevicesTxio8ZpeUioUioType1(0, 0)));
    }

    void userInputWithoutMessagesDoesNothing()
    {
        MessagesUnit unit;
        PeriodLog log(unit.manager);
        unit.manager.onUserInputChanged();
        QVERIFY(log.take().isEmpty());
        QVERIFY(!unit.manager.interactionActive());
    }

    void userInputKeepsConfirmationOrInteraction()
    {
        MessagesUnit unit;
        // The flag comes before the closing of the dialog, since a new message would end the
        // confirmation period again.
        unit.set(allFans, true);
        unit.manager.onMessageDialogClosed();
        PeriodLog log(unit.manager);
        unit.manager.onUserInputChanged();
        QVERIFY(log.take().isEmpty());
        QVERIFY(unit.manager.confirmationActive());
        QVERIFY(!unit.manager.interactionActive());

        QVERIFY(unit.invoke("onConfirmationTimerExpired"));
        // Only the confirmation ends. The debounce period, which also began when the dialog was
        // closed, has its own expiry slot.
        QCOMPARE(log.take(), QStringList({ "confirmation 0" }));
    }

    void userInputStartsInteraction()
    {
        MessagesUnit unit;
        unit.set(conductivity, true);
        PeriodLog log(unit.manager);
        unit.manager.onUserInputChanged();
        // The second input falls into the running interaction and must not announce it again: two
        // calls, one entry.
        unit.manager.onUserInputChanged();
        QCOMPARE(log.take(), QStringList({ "interaction 1" }));
        QVERIFY(unit.manager.interactionActive());
        QVERIFY(unit.invoke("onInteractionTimerExpired"));
        QCOMPARE(log.take(), QStringList({ "interaction 0" }));
    }

    void closingTheWindow()
    {
        MessagesUnit unit;
        unit.set(conductivity, true);
        unit.manager.onUserInputChanged();
        PeriodLog log(unit.manager);
        unit.manager.onMessageDialogClosed();
        // Confirmation starts before interaction ends, so a listener never meets a moment between
        // the two signals in which neither period is active.
        QCOMPARE(log.take(), QStringList({ "confirmation 1", "interaction 0", "debounce 1" }));
        QVERIFY(unit.manager.confirmationActive());
        QVERIFY(unit.manager.debounceActive());
        QVERIFY(!unit.manager.interactionActive());
        // A second closing while confirmation and debounce are still running changes no state and
        // sends no signal.
        unit.manager.onMessageDialogClosed();
        QVERIFY(log.take().isEmpty());
        QVERIFY(unit.invoke("onDebounceTimerExpired"));
        QCOMPARE(log.take(), QStringList({ "debounce 0" }));
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The moc file is included because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSystemMessages)
#include "tst_systemmessages.moc"
