/*
 * Feeds error and warning codes to a FrequencyDriveDiagnosis by emitting the proxy's signals by
 * hand, and checks the points it sets, the events it logs and the messages it shows. The proxy is
 * never started, so what the diagnosis gets to see is decided by report() alone. Tests write their
 * steps as short texts such as "E20+" and read the results back as text too, through state(),
 * flagsOf() and events(). Points are compared right after a step, while log rows are polled for.
 */
#include "DriveRig.h"

#include "data/tree/Paths.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/vfd/FrequencyDriveDiagnosis.h"
#include "env/act/vfd/FrequencyDriveProxy.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "support/EcFanWarningClasses.h"
#include "support/TestModbusGateway.h"
#include "support/UnitTree.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using Data::Tree::BoolProcessData;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using Env::Act::Vfd::FrequencyDriveDiagnosis;
using Env::Act::Vfd::FrequencyDriveProxy;
namespace Paths = Data::Tree::Paths;

namespace {

// Says where a point lives and how to read it. The flag picks between a bool and an integer point,
// because state() has to ask the node for the matching type.
struct Watched
{
    // A function from drive index to path and not a path itself, so the table needs no index of
    // its own.
    std::function<const Data::Tree::PurePath &(int)> path;
    ParamClass::Id id;
    bool isBool;
};

// The points the cases look at, by their keys.
const QHash<QString, Watched> &watched()
{
    // Built on the first call and kept for the whole run. A point has to be listed here before a
    // case can name it in its expectations.
    static const QHash<QString, Watched> points {
        { "EcFanAlarmActive", { Paths::envActuatorsEcFan, ParamClass::EcFanAlarmActive, true } },
        { "EcFanWarningActive", { Paths::envActuatorsEcFan, ParamClass::EcFanWarningActive, true } },
        { "EcFanErrorCableBreak", { Paths::envActuatorsEcFan, ParamClass::EcFanErrorCableBreak, true } },
        { "EcFanAlarmBlocked", { Paths::envActuatorsEcFanAlarms, ParamClass::EcFanAlarmBlocked, true } },
        { "EcFanAlarmMotorOverheated",
            { Paths::envActuatorsEcFanAlarms, ParamClass::EcFanAlarmMotorOverheated, true } },
        { "EcFanAlarmUnknown", { Paths::envActuatorsEcFanAlarms, ParamClass::EcFanAlarmUnknown, true } },
        { "EcFanWarningPowerTempHigh",
            { Paths::envActuatorsEcFanWarnings, ParamClass::EcFanWarningPowerTempHigh, true } },
        { "EcFanWarningUnknown", { Paths::envActuatorsEcFanWarnings, ParamClass::EcFanWarningUnknown, true } },
        { "VfdLocked", { Paths::envActuatorsVfd, ParamClass::VfdLocked, true } },
        { "VfdErrorMotorThermalContact", { Paths::envActuatorsVfd, ParamClass::VfdErrorMotorThermalContact, true } },
        { "VfdErrorDriveConfiguration", { Paths::envActuatorsVfd, ParamClass::VfdErrorDriveConfiguration, true } },
        { "VfdErrorCode", { Paths::envActuatorsVfd, ParamClass::VfdErrorCode, false } },
        { "VfdWarningCode", { Paths::envActuatorsVfd, ParamClass::VfdWarningCode, false } },
    };
    return points;
}

} // namespace

class TestFrequencyDriveDiagnosis : public QObject
{
    Q_OBJECT

    static constexpr int driveIndex = 0;

    // The four members build on each other in this order: the proxy takes the gateway's port, and
    // the diagnosis takes the proxy and the tree's event manager.
    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<TestSupport::TestModbusGateway> m_gateway;
    std::unique_ptr<FrequencyDriveProxy> m_proxy;
    // Gets the proxy as a raw pointer while m_proxy remains the owner, so it has to be destroyed
    // before the proxy is.
    std::unique_ptr<FrequencyDriveDiagnosis> m_diagnosis;

    std::shared_ptr<Data::Tree::Node> fanNode() const { return m_tree->node(Paths::envActuatorsEcFan(driveIndex)); }

    // "true", "false", a number, or "none" for no value.
    QString state(const QString &key) const
    {
        // value() returns a copy, which the reference keeps alive to the end of the function. For
        // a key missing from the table the copy has an empty path function, and calling that
        // throws.
        const Watched &point = watched().value(key);
        const auto node = m_tree->node(point.path(driveIndex));
        if (point.isBool) {
            const auto content = node->dataPoint<BoolProcessData>(point.id)->content();
            // Keeps no value apart from false. The tests depend on it: a quiet diagnosis reads
            // "false", a destroyed one "none".
            return content ? (*content ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("none");
        }
        const auto content = node->dataPoint<Int64ProcessData>(point.id)->content();
        return content ? QString::number(*content) : QStringLiteral("none");
    }

    // The flags of a node in the order given: '1' true, '0' false or no value.
    template<std::size_t count>
    QString flagsOf(const Data::Tree::PurePath &path, const std::array<ParamClass::Id, count> &classes) const
    {
        // The position in the text is the position in the class list, so one comparison covers the
        // expected flag and all the others of the node. Since no value counts as '0', this cannot
        // show that points were emptied; destructionEndsEvents() uses state() for that.
        const auto node = m_tree->node(path);
        QString seen;
        for (const ParamClass::Id id : classes)
            seen += node->dataPoint<BoolProcessData>(id)->content().value_or(false) ? QLatin1Char('1')
                                                                                    : QLatin1Char('0');
        return seen;
    }

    // "E20+" error 20 reported active, "E20-" reported cleared, "W36+" a warning, "C" the
    // module of the port gone and the cyclic step after it.
    void report(const QString &step)
    {
        if (step == QLatin1String("C")) {
            // A lost connection is set as a state of the proxy and picked up by the cyclic step,
            // so process() has to follow. Codes arrive by signal and need no cycle.
            m_proxy->calcDeviceConnectionError(Net::Modbus::ModbusGatewayPort::ModuleUnavailable);
            m_diagnosis->process();
            return;
        }
        // Cuts off the letter in front and the sign behind: "E162+" has five characters, and the
        // three from position 1 give 162.
        const auto code = static_cast<unsigned short>(step.mid(1, step.size() - 2).toUInt());
        const bool active = step.endsWith(QLatin1Char('+'));
        // Signals are public members in Qt, so the test can emit them in the proxy's place. A step
        // that does not start with E is taken as a warning, and one that does not end in + as
        // cleared.
        if (step.startsWith(QLatin1Char('E')))
            emit m_proxy->updateError(code, active);
        else
            emit m_proxy->updateWarning(code, active);
    }

    // A row reads like "113 0 20 open": the event class comes first, then after the 0 the code, or
    // "-" for an event that carries none, and last whether the event is open or stopped.
    QStringList events() const { return DriveRig::eventRows(m_tree->eventLogPath()); }

private slots:
    void init()
    {
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        m_gateway = std::make_unique<TestSupport::TestModbusGateway>();
        m_proxy = std::make_unique<FrequencyDriveProxy>(fanNode(), m_gateway->port(), 248, driveIndex);
        // Created last and with nothing reported yet, so the first row of codes_data() sees
        // exactly what the constructor writes.
        m_diagnosis
            = std::make_unique<FrequencyDriveDiagnosis>(fanNode(), m_proxy.get(), m_tree->eventManager(), driveIndex);
    }

    void cleanup()
    {
        // The reverse of the order in init(), so each object goes while those it was built with
        // still exist.
        m_diagnosis.reset();
        m_proxy.reset();
        m_gateway.reset();
        m_tree.reset();
    }

    void codes_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("points");
        // The successive values of the drive's error code point, not just the last one, so that a
        // 0 in between becomes visible.
        QTest::addColumn<QList<int>>("errorCodes");
        QTest::addColumn<QStringList>("rows");
        // Written oldest first, like the rows; codes() turns the list round before comparing.
        QTest::addColumn<QStringList>("texts");

        // The points read false and 0 and not "none", so the constructor itself gives them their
        // first values. No event is raised for that.
        QTest::newRow("quiet proxy at construction")
            << QStringList {}
            << QStringList { "EcFanAlarmBlocked=false", "EcFanAlarmMotorOverheated=false", "VfdLocked=false",
                   "EcFanWarningPowerTempHigh=false", "VfdErrorCode=0", "VfdWarningCode=0", "EcFanAlarmActive=false",
                   "EcFanWarningActive=false", "EcFanAlarmUnknown=false", "EcFanWarningUnknown=false",
                   "EcFanErrorCableBreak=false", "VfdErrorDriveConfiguration=false" }
            << QList<int> {} << QStringList {} << QStringList {};
        QTest::newRow("error 20 with a point of its own, relayed")
            << QStringList { "E20+" }
            << QStringList { "EcFanAlarmBlocked=true", "VfdErrorCode=20", "EcFanAlarmActive=true",
                   "EcFanAlarmUnknown=false" }
            << QList<int> { 20 } << QStringList { "113 0 20 open" } << QStringList { "VFD 1 relayed error 20." };
        // Code 162 has an event class of its own, so the row carries "-" and the text names no
        // number. It sets the drive's own flag and, having no alarm point at the fan, the unknown
        // alarm as well.
        QTest::newRow("error 162: drive locked, also unmapped")
            << QStringList { "E162+" }
            << QStringList { "VfdLocked=true", "VfdErrorCode=162", "EcFanAlarmActive=true", "EcFanAlarmUnknown=true" }
            << QList<int> { 162 } << QStringList { "116 0 - open" } << QStringList { "VFD 1 not enabled." };
        QTest::newRow("error 188 without entry")
            << QStringList { "E188+" }
            << QStringList { "EcFanAlarmUnknown=true", "EcFanAlarmActive=true", "EcFanAlarmMotorOverheated=false" }
            << QList<int> { 188 } << QStringList { "113 0 188 open" } << QStringList { "VFD 1 relayed error 188." };
        QTest::newRow("error 188 stops") << QStringList { "E188+",
            "E188-" } << QStringList { "EcFanAlarmUnknown=false", "EcFanAlarmActive=false", "VfdErrorCode=0" }
                                         << QList<int> { 188, 0 } << QStringList { "113 0 188 stopped" }
                                         << QStringList { "VFD 1 relayed error 188." };
        // Both codes stand for the same alarm and the same event class. The second still ends the
        // first before it starts, seen as 17, 0, 187 in the codes and as a stopped and an open
        // row, although the steps never report 17 as cleared.
        QTest::newRow("error 17 followed by 187: a new motor-overheated event")
            << QStringList { "E17+", "E187+" }
            << QStringList { "EcFanAlarmMotorOverheated=true", "VfdErrorCode=187", "EcFanAlarmActive=true" }
            << QList<int> { 17, 0, 187 } << QStringList { "121 0 - stopped", "121 0 - open" }
            << QStringList { "VFD 1 motor overheated.", "VFD 1 motor overheated." };
        // One error is active at a time: 22 arriving while 20 is active clears the blocked alarm
        // and stops the event of 20 first.
        QTest::newRow("two relayed errors in a row")
            << QStringList { "E20+", "E22+" } << QStringList { "EcFanAlarmBlocked=false", "VfdErrorCode=22" }
            << QList<int> { 20, 0, 22 } << QStringList { "113 0 20 stopped", "113 0 22 open" }
            << QStringList { "VFD 1 relayed error 20.", "VFD 1 relayed error 22." };
        // A warning raises only the collective warning. The list of error codes stays empty
        // because the error code point is not touched.
        QTest::newRow("warning 36") << QStringList { "W36+" }
                                    << QStringList { "EcFanWarningPowerTempHigh=true", "EcFanWarningActive=true",
                                           "EcFanWarningUnknown=false", "VfdWarningCode=36", "EcFanAlarmActive=false" }
                                    << QList<int> {} << QStringList { "114 0 36 open" }
                                    << QStringList { "VFD 1 relayed warning 36." };
        QTest::newRow("warning 99 without entry")
            << QStringList { "W99+" }
            << QStringList { "EcFanWarningUnknown=true", "EcFanWarningActive=true", "EcFanWarningPowerTempHigh=false" }
            << QList<int> {} << QStringList { "114 0 99 open" } << QStringList { "VFD 1 relayed warning 99." };
        // Code 0 means no error or warning, even when reported as active: no point changes, and
        // the empty list shows that the error code is not even written anew with a different
        // value.
        QTest::newRow("code 0 changes nothing") << QStringList { "E0+", "W0+" }
                                                << QStringList { "VfdErrorCode=0", "VfdWarningCode=0",
                                                       "EcFanAlarmActive=false", "EcFanWarningActive=false" }
                                                << QList<int> {} << QStringList {} << QStringList {};
        // A cable break raises the collective alarm without being an unknown alarm, and leaves the
        // error code at 0 because the drive has reported none.
        QTest::newRow("cable break") << QStringList { "C" }
                                     << QStringList { "EcFanErrorCableBreak=true", "EcFanAlarmActive=true",
                                            "EcFanAlarmUnknown=false", "VfdErrorCode=0" }
                                     << QList<int> {} << QStringList { "115 0 - open" }
                                     << QStringList { "VFD 1 cable break." };
    }

    void codes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, points);
        QFETCH(QList<int>, errorCodes);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, texts);

        QList<int> seen;
        // Receiver of the connection below. It is declared after the list and so destroyed before
        // it, which ends the connection while the list still exists.
        QObject recording;
        const auto code = m_tree->point<Int64ProcessData>(Paths::envActuatorsVfd(driveIndex), ParamClass::VfdErrorCode);
        // Connected after init(), so the values written during construction are not recorded. No
        // value would show up as -1 and so stay distinct from code 0.
        connect(code.get(), &Int64ProcessData::contentChanged, &recording,
            [&seen](const auto &content) { seen << int(content.value_or(-1)); });
        for (const QString &step : steps)
            report(step);

        for (const QString &expected : points) {
            const QString key = expected.section(QLatin1Char('='), 0, 0);
            // Compares key and state together, so a failure names the point it is about.
            QCOMPARE(key + QLatin1Char('=') + state(key), expected);
        }
        QCOMPARE(seen, errorCodes);
        // Polls while the event loop runs, because the rows may reach the log later than the
        // points change.
        QTRY_COMPARE(events(), rows);
        // The event manager lists the newest first.
        std::reverse(texts.begin(), texts.end());
        QCOMPARE(DriveRig::messages(m_tree->eventManager()), texts);
    }

    void errorCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("alarm"); // the fan's alarm point from EcFanAlarmPhase on; 12: the unknown one
        QTest::addColumn<QString>("drivePoint"); // a flag of the drive's own node; empty: none
        QTest::addColumn<int>("eventClass");
        QTest::addColumn<bool>("relayed"); // the event carries the code
        struct Row
        {
            int code;
            int alarm;
            const char *drivePoint;
            int eventClass;
        };
        // The last of the fan's 13 alarm flags, counted from 0.
        constexpr int unknown = 12;
        constexpr int relayedError = 113;
        // Several codes may share an alarm: 20, 33 and 148 all set flag 5. 162 and 163 set a flag
        // of the drive together with the unknown alarm, while 188 and 999 have nothing but the
        // unknown one.
        const Row rows[] = { { 16, 1, "", 117 }, { 17, 3, "", 121 }, { 18, 7, "", relayedError },
            { 19, 10, "", relayedError }, { 20, 5, "", relayedError }, { 21, 0, "", 118 }, { 22, 9, "", relayedError },
            { 33, 5, "", relayedError }, { 54, 1, "", 117 }, { 148, 5, "", relayedError },
            { 162, unknown, "VfdLocked", 116 }, { 163, unknown, "VfdErrorMotorThermalContact", 119 },
            { 174, 8, "", relayedError }, { 187, 3, "", 121 }, { 206, 7, "", relayedError },
            { 188, unknown, "", relayedError }, { 999, unknown, "", relayedError } };
        // Only class 113 carries the code in its event, so the last column follows from the class
        // and is not kept in the table.
        for (const Row &row : rows)
            QTest::addRow("code %d", row.code) << row.code << row.alarm << QString::fromLatin1(row.drivePoint)
                                               << row.eventClass << (row.eventClass == relayedError);
    }

    // A drive's error code sets the fan's alarm point it stands for (or the drive's own flag), and
    // no other, and raises its event; its end clears them and ends the event.
    void errorCodes()
    {
        QFETCH(int, code);
        QFETCH(int, alarm);
        QFETCH(QString, drivePoint);
        QFETCH(int, eventClass);
        QFETCH(bool, relayed);
        const auto points
            = [this] { return flagsOf(Paths::envActuatorsEcFanAlarms(driveIndex), TestSupport::ecFanAlarmClasses); };
        // The common start of the row, completed below with its state. Code 20 gives "113 0 20
        // open", code 162 gives "116 0 - open".
        const QString event = QStringLiteral("%1 0 %2 ").arg(eventClass).arg(relayed ? QString::number(code) : "-");
        report(QStringLiteral("E%1+").arg(code));
        // For code 16 with alarm 1 this becomes "0100000000000": exactly one flag set, so a code
        // that also set a second alarm would fail.
        QString expected(13, QLatin1Char('0'));
        expected[alarm] = QLatin1Char('1');
        QCOMPARE(points(), expected);
        // Both drive flags are checked for each code; with an empty drivePoint neither matches and
        // both have to be false.
        for (const QString &flag : { QStringLiteral("VfdLocked"), QStringLiteral("VfdErrorMotorThermalContact") })
            QCOMPARE(flag + QLatin1Char('=') + state(flag), flag + (flag == drivePoint ? "=true" : "=false"));
        QCOMPARE(state("EcFanAlarmActive"), QStringLiteral("true"));
        QTRY_COMPARE(events(), QStringList { event + QStringLiteral("open") });

        report(QStringLiteral("E%1-").arg(code));
        QCOMPARE(points(), QString(13, QLatin1Char('0')));
        QCOMPARE(state("VfdLocked") + state("VfdErrorMotorThermalContact"), QStringLiteral("falsefalse"));
        QCOMPARE(state("EcFanAlarmActive"), QStringLiteral("false"));
        // Still a single row: the end of an error changes the state of its event and does not add
        // another one.
        QTRY_COMPARE(events(), QStringList { event + QStringLiteral("stopped") });
    }

    void warningCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("bit"); // -1: a code without a point of its own, shown as unknown
        // 35, 36 and 142 share a warning point, and 99 stands for the codes without one.
        const std::pair<int, int> codes[]
            = { { 35, 3 }, { 36, 3 }, { 142, 3 }, { 41, 6 }, { 52, 0 }, { 65, 2 }, { 138, 1 }, { 99, -1 } };
        for (const auto &[code, bit] : codes)
            QTest::addRow("code %d", code) << code << bit;
    }

    // A drive's warning code sets the fan's warning point it stands for, and no other; its end
    // clears it.
    void warningCodes()
    {
        QFETCH(int, code);
        QFETCH(int, bit);
        const auto points = [this] {
            return flagsOf(Paths::envActuatorsEcFanWarnings(driveIndex), TestSupport::ecFanWarningClasses);
        };
        report(QStringLiteral("W%1+").arg(code));
        QString expected(15, QLatin1Char('0'));
        // Flag 14 is the unknown warning, the last of 15. Code 36 with bit 3 gives
        // "000100000000000", and code 99 with -1 sets the last character instead.
        expected[bit < 0 ? 14 : bit] = QLatin1Char('1');
        QCOMPARE(points(), expected);
        QCOMPARE(state("EcFanWarningActive"), QStringLiteral("true"));
        report(QStringLiteral("W%1-").arg(code));
        QCOMPARE(points(), QString(15, QLatin1Char('0')));
        QCOMPARE(state("EcFanWarningActive"), QStringLiteral("false"));
    }

    // Going with an error and a warning active: both events end, and every point reads no value,
    // the collective and the unmapped alarm and warning included.
    void destructionEndsEvents()
    {
        // An error and a warning can be active side by side; unlike a second error, the warning
        // does not end what came before it.
        report(QStringLiteral("E20+"));
        report(QStringLiteral("W36+"));
        QTRY_COMPARE(events(), (QStringList { "113 0 20 open", "114 0 36 open" }));
        // Destroyed here ahead of cleanup(), while the tree is still there to be read. Neither
        // code has been reported as cleared, so the stopped rows can only come from the
        // destructor.
        m_diagnosis.reset();
        QTRY_COMPARE(events(), (QStringList { "113 0 20 stopped", "114 0 36 stopped" }));
        // No value instead of false: with the diagnosis gone, nobody can say any more that there
        // is no alarm.
        QCOMPARE(state("EcFanAlarmActive"), QStringLiteral("none"));
        QCOMPARE(state("EcFanAlarmUnknown"), QStringLiteral("none"));
        QCOMPARE(state("EcFanAlarmBlocked"), QStringLiteral("none"));
        QCOMPARE(state("VfdErrorCode"), QStringLiteral("none"));
        QCOMPARE(state("EcFanWarningActive"), QStringLiteral("none"));
        QCOMPARE(state("EcFanWarningUnknown"), QStringLiteral("none"));
        QCOMPARE(state("EcFanWarningPowerTempHigh"), QStringLiteral("none"));
    }
};

// The polling for log rows needs an event loop but no display, so an application object without
// GUI is enough.
QTEST_GUILESS_MAIN(TestFrequencyDriveDiagnosis)
#include "tst_frequencydrivediagnosis.moc"
