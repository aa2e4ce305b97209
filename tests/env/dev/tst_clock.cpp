/*
 * Drives the clock device with a wall clock set by hand and a fake program in place of
 * timedatectl, then checks its signals, its values and the commands it started. Each test gets a
 * new fake and the same start time, and builds its own clock, which queues a status command at
 * once. Tests therefore wait for the pending commands before they act, and again before they
 * compare the recorded calls. Some tests write the date and time parameters of a unit tree instead
 * of calling the clock. The wall clock and the default locale are shared by the whole process and
 * are put back after each test.
 */
#include "config/Config.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/DateParam.h"
#include "data/tree/param/TimeParam.h"
#include "env/dev/Clock.h"
#include "env/dev/WallClock.h"
#include "support/FakeTimedatectl.h"
#include "support/LogCapture.h"
#include "support/UnitFolder.h"
#include "support/UnitTree.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using Env::Dev::Clock;
using Env::Dev::WallClock;
using TestSupport::FakeTimedatectl;
using TestSupport::LogCapture;
using TestSupport::UnitFolder;
using TestSupport::UnitTree;

namespace {

// A set sequence with the fake answering at once takes well under this.
constexpr int commandsMs = 5000;

// The wall-clock time at the beginning of each test. The expected set-time texts below are worked
// out from it, so changing it means changing them too.
const QDateTime start(QDate(2024, 5, 10), QTime(10, 0, 0));

// Puts each argument in brackets, as the fake records it, so that argument boundaries show. A
// set-time call reads [--no-pager][set-time][2024-05-10 10:00:02], which proves that date and time
// went over as one argument.
QString call(const QStringList &arguments)
{
    QString line;
    for (const QString &argument : arguments)
        line += QLatin1Char('[') + argument + QLatin1Char(']');
    return line;
}

const QString statusCall = call({ "--no-pager", "status" });
const QString ntpOffCall = call({ "--no-pager", "set-ntp", "false" });

QString setTimeCall(const QString &text)
{
    return call({ "--no-pager", "set-time", text });
}

// Returns at once when nothing is pending, so it helps only after calls that queue their command
// before they return. No events run between the check and the spy, so the signal cannot slip
// through there. The last check accepts a clock that is idle although the spy saw no signal in
// time.
bool waitForCommands(Clock &clock)
{
    if (!clock.hasPendingCommands())
        return true;
    QSignalSpy finished(&clock, &Clock::commandsFinished);
    return finished.wait(commandsMs) || !clock.hasPendingCommands();
}

} // namespace

class TestClock : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeTimedatectl> m_fake;

    // The change signals of the clock by name, in the order they come.
    static std::shared_ptr<QStringList> recordSignals(Clock &clock)
    {
        // The connected lambdas share ownership of the list, so it stays valid for signals that
        // come after the test has let go of its own pointer.
        auto names = std::make_shared<QStringList>();
        // The parameter is generic because the signals may differ in their argument types. The
        // lambda takes none of the arguments; only the name and the order are recorded.
        const auto add = [&clock, names](auto signal, const char *name) {
            connect(&clock, signal, &clock, [names, name]() { *names << QString::fromLatin1(name); });
        };
        add(&Clock::currentDaysInMonthChanged, "daysInMonth");
        add(&Clock::currentDateChanged, "date");
        add(&Clock::currentTimeChanged, "time");
        add(&Clock::currentHourChanged, "hour");
        add(&Clock::currentMinuteChanged, "minute");
        add(&Clock::currentSecondChanged, "second");
        add(&Clock::currentAmPmChanged, "amPm");
        add(&Clock::currentDayChanged, "day");
        add(&Clock::currentMonthChanged, "month");
        add(&Clock::currentYearChanged, "year");
        add(&Clock::currentIsAmPmChanged, "isAmPm");
        return names;
    }

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tavo.env.dev.Clock.debug=true")); }

    void init()
    {
        // A new fake for each test, so neither calls, status text nor sleeps carry over. A clock
        // built in a test is a local there and is gone before cleanup removes the fake.
        m_fake = std::make_unique<FakeTimedatectl>();
        QVERIFY(m_fake->isValid());
        WallClock::setManual(start);
        QLocale::setDefault(QLocale::c());
    }

    void cleanup()
    {
        m_fake.reset();
        // Also runs after a failed test, so a time or locale set there cannot reach the next one.
        WallClock::setSystem();
        QLocale::setDefault(QLocale::c());
    }

    // From one reading of the clock to the next, only the fields that changed are announced,
    // date before time, each group closed by its summary signal. The first reading compares
    // with nothing and announces everything.
    void announcesChangedFields_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QStringList>("expected");

        // Milliseconds default to zero; only the rows about changes within a second, and the first
        // tick, need them.
        const auto at = [](int y, int mo, int d, int h, int mi, int s, int ms = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
        };
        // The whole time group in the order it is announced, with the summary last. Rows that
        // cross noon or midnight reuse it, because there every field of the group changes.
        const QStringList wholeTime { "amPm", "hour", "minute", "second", "time" };
        // The invalid start value tells the test to skip the first reading, so the clock has
        // nothing to compare with.
        QTest::newRow("first tick") << QDateTime() << at(2024, 3, 10, 9, 15, 30, 250)
                                    << (QStringList { "year", "daysInMonth", "month", "day", "date" } + wholeTime);
        QTest::newRow("next second") << at(2024, 3, 10, 9, 15, 30, 250) << at(2024, 3, 10, 9, 15, 31, 250)
                                     << QStringList { "second", "time" };
        // From .250 to .750 no field changes, yet the time itself does, so the summary comes
        // alone.
        QTest::newRow("same second") << at(2024, 3, 10, 9, 15, 30, 250) << at(2024, 3, 10, 9, 15, 30, 750)
                                     << QStringList { "time" };
        QTest::newRow("unchanged") << at(2024, 3, 10, 9, 15, 30) << at(2024, 3, 10, 9, 15, 30) << QStringList {};
        QTest::newRow("next minute") << at(2024, 3, 10, 9, 15, 59) << at(2024, 3, 10, 9, 16, 0)
                                     << QStringList { "minute", "second", "time" };
        QTest::newRow("noon") << at(2024, 3, 10, 11, 59, 59) << at(2024, 3, 10, 12, 0, 0) << wholeTime;
        // The hour goes from 12 to 13 but both are PM, so amPm stays silent, unlike at noon.
        QTest::newRow("13 o'clock") << at(2024, 3, 10, 12, 59, 59) << at(2024, 3, 10, 13, 0, 0)
                                    << QStringList { "hour", "minute", "second", "time" };
        QTest::newRow("midnight") << at(2024, 3, 10, 23, 59, 59) << at(2024, 3, 11, 0, 0, 0)
                                  << (QStringList { "day", "date" } + wholeTime);
        // January has 31 days and February 2024 has 29, so daysInMonth is announced. The two rows
        // below go from one month of 31 days to another and must not announce it.
        QTest::newRow("into a shorter month") << at(2024, 1, 31, 23, 59, 59) << at(2024, 2, 1, 0, 0, 0)
                                              << (QStringList { "daysInMonth", "month", "day", "date" } + wholeTime);
        QTest::newRow("into a month as long") << at(2024, 7, 31, 23, 59, 59) << at(2024, 8, 1, 0, 0, 0)
                                              << (QStringList { "month", "day", "date" } + wholeTime);
        QTest::newRow("new year") << at(2024, 12, 31, 23, 59, 59) << at(2025, 1, 1, 0, 0, 0)
                                  << (QStringList { "year", "month", "day", "date" } + wholeTime);
    }

    void announcesChangedFields()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QStringList, expected);

        // With an invalid start value the wall clock stays at the time set by init, and no reading
        // is taken before the one under test.
        if (from.isValid())
            WallClock::setManual(from);
        Clock clock(nullptr, m_fake->program());
        // Takes the first reading before the signals are recorded. Otherwise its full announcement
        // would end up in the list, or the reading under test would count as the first.
        if (from.isValid())
            clock.checkClockChanged();
        const auto names = recordSignals(clock);
        WallClock::setManual(to);
        clock.checkClockChanged();
        // Compares whole lists, so a wrong order or a repeated signal fails as well as a missing
        // one.
        QCOMPARE(*names, expected);
        QVERIFY(waitForCommands(clock));
    }

    void showsTheTwelveHourDial_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("amPmHour");
        QTest::addColumn<bool>("isPm");
        QTest::addColumn<QString>("amPm");

        // Hour 0 and hour 12 both show as 12 and differ only in AM and PM; from 13 on, 12 is
        // subtracted, so 23:59 shows 11 PM.
        QTest::newRow("00:30") << QTime(0, 30) << 12 << false << "AM";
        QTest::newRow("01:00") << QTime(1, 0) << 1 << false << "AM";
        QTest::newRow("11:59") << QTime(11, 59, 59) << 11 << false << "AM";
        QTest::newRow("12:00") << QTime(12, 0) << 12 << true << "PM";
        QTest::newRow("12:59") << QTime(12, 59) << 12 << true << "PM";
        QTest::newRow("13:00") << QTime(13, 0) << 1 << true << "PM";
        QTest::newRow("23:59") << QTime(23, 59) << 11 << true << "PM";
    }

    void showsTheTwelveHourDial()
    {
        QFETCH(QTime, time);
        QFETCH(int, amPmHour);
        QFETCH(bool, isPm);
        QFETCH(QString, amPm);

        WallClock::setManual(QDateTime(start.date(), time));
        // The time is set before the clock is built and no check follows, so the values must be
        // right from construction.
        Clock clock(nullptr, m_fake->program());
        QCOMPARE(clock.currentHour(), time.hour());
        QCOMPARE(clock.currentAmPmHour(), amPmHour);
        QCOMPARE(clock.currentIsPm(), isPm);
        QCOMPARE(clock.currentAmPm(), amPm);
        QCOMPARE(clock.currentDaysInMonth(), 31);
        // February of the leap year 2024, asked for while the clock itself stands in May: the
        // answer follows the argument. An invalid date gives 0.
        QCOMPARE(clock.getDaysInMonth(QDate(2024, 2, 10)), 29);
        QCOMPARE(clock.getDaysInMonth(QDate()), 0);
        QCOMPARE(clock.localeMonthStrings().size(), 12);
        QVERIFY(waitForCommands(clock));
    }

    void followsTheLanguageSwitch_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("changes");

        // The last column counts the signals expected over both language events. It is 0 where
        // both locales use the same dial, even if the languages differ.
        QTest::newRow("24-hour to 12-hour") << "en_GB"
                                            << "en_US" << 1;
        QTest::newRow("12-hour to 24-hour") << "en_US"
                                            << "de_DE" << 1;
        QTest::newRow("two 24-hour locales") << "de_DE"
                                             << "fr_FR" << 0;
        QTest::newRow("same locale") << "en_US"
                                     << "en_US" << 0;
    }

    // The user interface sets the default locale, then removes and installs a translation: two
    // language changes on the application object.
    void followsTheLanguageSwitch()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, changes);

        QLocale::setDefault(QLocale(from));
        Clock clock(nullptr, m_fake->program());
        QSignalSpy spy(&clock, &Clock::currentIsAmPmChanged);
        // Setting the default locale sends no event, so the clock can only notice it through the
        // language events below.
        QLocale::setDefault(QLocale(to));
        // The second event finds the dial already up to date, so a switch still gives one signal
        // and not two.
        for (int i = 0; i < 2; ++i) {
            QEvent event(QEvent::LanguageChange);
            QCoreApplication::sendEvent(qApp, &event);
        }
        QCOMPARE(spy.count(), changes);
        // Among the target locales of the rows, en_US is the only one with a twelve-hour dial.
        QCOMPARE(clock.isAmPm(), to == QLatin1String("en_US"));
        QVERIFY(waitForCommands(clock));
    }

    void readsTheStatus_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("rtcValid");
        QTest::addColumn<bool>("ntpOn");
        QTest::addColumn<QStringList>("warnings");

        // Only the first five words of each warning, which is the length the test cuts the logged
        // messages to.
        const QString noStatus = QStringLiteral("Failed to get clock status");
        const QString noNtp = QStringLiteral("Failed to read NTP status");
        QTest::newRow("network time on") << FakeTimedatectl::status(true) << true << true << QStringList {};
        QTest::newRow("network time off") << FakeTimedatectl::status(false) << true << false << QStringList {};
        QTest::newRow("any case") << QByteArray("NETWORK TIME ON:  Yes\n") << true << true << QStringList {};
        // Neither line is the one read for network time, although both speak of synchronizing. The
        // hardware clock still counts as valid, since nothing reports a failure.
        QTest::newRow("without the network-time line")
            << QByteArray("System clock synchronized: yes\n              NTP service: active\n") << true << false
            << QStringList { noNtp };
        // The two answers are independent: the failure makes the hardware clock invalid, while
        // network time is still read from the second line.
        QTest::newRow("failed in any case") << QByteArray("FAILED to query server\nNetwork time on: yes\n") << false
                                            << true << QStringList { noStatus };
        QTest::newRow("invalid") << QByteArray("RTC time: Invalid\nNetwork time on: no\n") << false << false
                                 << QStringList { noStatus };
        QTest::newRow("empty") << QByteArray() << false << false << QStringList { noStatus, noNtp };
        // The first literal is 21 bytes long, up to and including its newline. The word after the
        // NUL byte would make the hardware clock invalid if it were read, so the row shows that
        // the text ends at that byte.
        QTest::newRow("cut at a NUL byte")
            << QByteArray("Network time on: yes\n", 21) + QByteArray(1, '\0') + "failed\n"
            << true << true << QStringList {};
    }

    // Read once at construction; both answers stay false until the first status is in.
    void readsTheStatus()
    {
        QFETCH(QByteArray, output);
        QFETCH(bool, rtcValid);
        QFETCH(bool, ntpOn);
        QFETCH(QStringList, warnings);

        // The status and the log capture must be in place before the clock is built, because
        // construction queues the command that reads the one and may write to the other.
        m_fake->setStatus(output);
        LogCapture log;
        Clock clock(nullptr, m_fake->program());
        // The command has been queued but no events have run yet, so no answer can be in.
        QVERIFY(!clock.isRtcValid());
        QVERIFY(!clock.isNtpOn());
        QVERIFY(waitForCommands(clock));
        QCOMPARE(clock.isRtcValid(), rtcValid);
        QCOMPARE(clock.isNtpOn(), ntpOn);
        QStringList seen;
        // Fields 0 to 4 are the first five words; whatever the message adds after them does not
        // matter here. The order of the warnings is compared too.
        for (const LogCapture::Message &message : log.messages(QtWarningMsg))
            seen << message.text.section(QLatin1Char(' '), 0, 4);
        QStringList expected;
        for (const QString &warning : warnings)
            expected << warning;
        QCOMPARE(seen, expected);
        QCOMPARE(m_fake->started(), QStringList { statusCall });
    }

    // A program that cannot be started is reported like a failing one, and nothing waits for it.
    void failsWithoutTheCommand_data()
    {
        QTest::addColumn<bool>("present");
        // The two rows reach the same failure in different ways: with no file at all, and with a
        // file that lacks the execute permission.
        QTest::newRow("missing") << false;
        QTest::newRow("not executable") << true;
    }

    void failsWithoutTheCommand()
    {
        QFETCH(bool, present);
        // The fake would answer with a good status. The false answers below therefore show that it
        // never ran, and not that its answer was bad.
        m_fake->setStatus(FakeTimedatectl::status(true));
        if (present)
            QVERIFY(QFile::setPermissions(m_fake->program(), QFile::ReadOwner | QFile::WriteOwner));
        else
            m_fake->setInstalled(false);
        LogCapture log;
        Clock clock(nullptr, m_fake->program());
        QVERIFY(waitForCommands(clock));
        QVERIFY(!clock.isRtcValid());
        QVERIFY(!clock.isNtpOn());
        QVERIFY(log.contains(QStringLiteral("Clock command could not be started")));
        QVERIFY(log.contains(QStringLiteral("Failed to get clock status")));

        // A set goes on without it and switches network time off first, as for a bad status.
        clock.setTime(QTime(11, 0));
        QVERIFY(waitForCommands(clock));
        QVERIFY(m_fake->calls().isEmpty());
        // Status, set-ntp (the status was bad), set-time and status, after the first status.
        int notStarted = 0;
        for (const LogCapture::Message &message : log.messages(QtWarningMsg)) {
            if (message.text.startsWith(QLatin1String("Clock command could not be started")))
                ++notStarted;
        }
        QCOMPARE(notStarted, 5);
    }

    void killsAStatusAtItsLimit()
    {
        m_fake->setStatus(FakeTimedatectl::status(true));
        // Four seconds of sleep outlast the limit of 3000 ms, so the clock has to end the command
        // itself.
        m_fake->setSleep(QStringLiteral("status"), 4);
        LogCapture log;
        QElapsedTimer elapsed;
        elapsed.start();
        Clock clock(nullptr, m_fake->program());
        QSignalSpy finished(&clock, &Clock::commandsFinished);
        // The margin of two seconds leaves room for a loaded machine to start and kill the
        // process.
        QVERIFY(finished.wait(Clock::statusLimitMs + 2000));
        // A coarse timer may run out a little early.
        QVERIFY(elapsed.elapsed() >= Clock::statusLimitMs * 9 / 10);
        QVERIFY(!clock.isRtcValid());
        QVERIFY(log.contains(
            QStringLiteral("Clock command killed after 3000 ms: %1 --no-pager status").arg(m_fake->program())));
        QVERIFY(log.contains(QStringLiteral("Failed to get clock status")));
        // The start line without an end line shows that the fake was killed in its sleep and did
        // not finish by itself.
        QCOMPARE(m_fake->calls(), QStringList { QStringLiteral("start ") + statusCall });
    }

    // A time parameter written from elsewhere sets the clock when it lies more than 500 ms
    // away; network time goes off first when it is on.
    void setsTheClockFromTheParameters_data()
    {
        QTest::addColumn<bool>("networkTime");
        QTest::addColumn<QVariant>("content");
        // An empty text means that the value must not start any command.
        QTest::addColumn<QString>("setTime");

        const QTime now = start.time();
        QTest::newRow("time 2 s ahead") << true << QVariant(now.addSecs(2)) << "2024-05-10 10:00:02";
        QTest::newRow("time 2 s behind, network time off")
            << false << QVariant(now.addSecs(-2)) << "2024-05-10 09:59:58";
        // 501 ms is just over the threshold, so the clock is set, but the text carries whole
        // seconds and reads the same as the present time. The next two rows sit exactly on the
        // threshold, ahead and behind, and set nothing.
        QTest::newRow("time 501 ms ahead") << false << QVariant(now.addMSecs(501)) << "2024-05-10 10:00:00";
        QTest::newRow("time 500 ms ahead") << true << QVariant(now.addMSecs(500)) << "";
        QTest::newRow("time 500 ms behind") << true << QVariant(now.addMSecs(-500)) << "";
        QTest::newRow("date of today") << true << QVariant(start.date()) << "";
        // A new date keeps the present time of day. The date has no threshold: one different from
        // today's sets the clock.
        QTest::newRow("another date") << true << QVariant(QDate(2024, 6, 1)) << "2024-06-01 10:00:00";
    }

    void setsTheClockFromTheParameters()
    {
        QFETCH(bool, networkTime);
        QFETCH(QVariant, content);
        QFETCH(QString, setTime);

        // Declared before the clock, so the tree is destroyed after it and the node it works on
        // outlives it.
        UnitTree tree;
        QVERIFY(tree.isValid());
        const auto system = tree.node(Data::Tree::Paths::system());
        QVERIFY(system);
        m_fake->setStatus(FakeTimedatectl::status(networkTime));
        Clock clock(system, m_fake->program());
        QVERIFY(waitForCommands(clock));
        // Building the clock brings the parameters up to it and sets nothing.
        QCOMPARE(m_fake->started(), QStringList { statusCall });
        const auto date = system->dataPoint<Data::Tree::DateParam>(Data::Tree::ParamClass::SystemDate);
        const auto time = system->dataPoint<Data::Tree::TimeParam>(Data::Tree::ParamClass::SystemTime);
        QVERIFY(date && time);
        QCOMPARE(date->content(), std::optional<QDate>(start.date()));
        QCOMPARE(time->content(), std::optional<QTime>(start.time()));
        // Drops the status call of the construction, so that the lists below hold only what the
        // write causes.
        m_fake->clearCalls();

        // The type held by the variant decides which of the two parameters is written.
        if (content.userType() == QMetaType::QDate) {
            const QDate value = content.toDate();
            QCOMPARE(date->setContent(value), Data::Tree::DataPointError::None);
        } else {
            const QTime value = content.toTime();
            QCOMPARE(time->setContent(value), Data::Tree::DataPointError::None);
        }
        QVERIFY(waitForCommands(clock));

        if (setTime.isEmpty()) {
            QCOMPARE(m_fake->started(), QStringList {});
            return;
        }
        // A set is framed by two status calls: the first tells whether network time must go off,
        // the last reads the result. With network time on, that makes four calls, otherwise three.
        QStringList expected { statusCall };
        if (networkTime)
            expected << ntpOffCall;
        expected << setTimeCall(setTime) << statusCall;
        QCOMPARE(m_fake->started(), expected);
        // One command at a time: each ended before the next started.
        const QStringList lines = m_fake->calls();
        // Start and end lines must alternate. Two overlapping commands would put two start lines
        // next to each other.
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY(lines.at(i).startsWith(i % 2 == 0 ? QLatin1String("start ") : QLatin1String("end ")));
    }

    // The developer build's configured program is its stand-in in the build tree. A time written
    // to the parameter, as a Modbus master writes it, switches network time off and sets the
    // time through the stand-in, which only records the calls. A copy runs in a unit folder, so
    // that its records land there and not in the build tree's run folder.
    void setsTheClockThroughTheDeveloperStandIn()
    {
        const QString configured = Config::timedatectlProgram();
        if (!QFileInfo(configured).isAbsolute())
            QSKIP("the board build sets the clock with the machine's own timedatectl");
        UnitFolder unit;
        QVERIFY(unit.layOut());
        const QString program = unit.path(QStringLiteral("bin/timedatectl"));
        // QFile::copy does not overwrite an existing file, so the program laid out with the folder
        // has to go first.
        QVERIFY(QFile::remove(program));
        QVERIFY(QFile::copy(configured, program));

        UnitTree tree;
        QVERIFY(tree.isValid());
        const auto system = tree.node(Data::Tree::Paths::system());
        Clock clock(system, program);
        QVERIFY(waitForCommands(clock));
        QVERIFY(clock.isRtcValid());
        QVERIFY(clock.isNtpOn());

        const auto time = system->dataPoint<Data::Tree::TimeParam>(Data::Tree::ParamClass::SystemTime);
        QCOMPARE(time->setContent(start.time().addSecs(2)), Data::Tree::DataPointError::None);
        QVERIFY(waitForCommands(clock));
        QVERIFY(clock.isRtcValid());
        QVERIFY(!clock.isNtpOn());
        // These records join the arguments with blanks and have no brackets. The list was not
        // cleared, so the first status is the one from construction and the second opens the set.
        QCOMPARE(unit.timedatectlCalls(),
            (QStringList { "--no-pager status", "--no-pager status", "--no-pager set-ntp false",
                "--no-pager set-time 2024-05-10 10:00:02", "--no-pager status" }));
    }

    // While set-time sleeps the event loop runs on; a second set waits for the first and takes
    // the clock's time of day as it is when its own set-time starts.
    void runsCommandsWithoutBlocking()
    {
        // With network time off the sets need no set-ntp, which keeps the expected list to status
        // and set-time.
        m_fake->setStatus(FakeTimedatectl::status(false));
        Clock clock(nullptr, m_fake->program());
        QVERIFY(waitForCommands(clock));
        m_fake->clearCalls();
        m_fake->setSleep(QStringLiteral("set-time"), 5);

        // The longest pause of a 100 ms tick tells whether the event loop was blocked; a count of
        // ticks would depend on how late the sleeping command was noticed on a loaded machine.
        QElapsedTimer sinceTick;
        qint64 longestPause = 0;
        QTimer tick;
        // Each tick stores the time since the one before and restarts the measurement in one step.
        // The timer is declared after the variables the lambda refers to, so it is destroyed
        // before them.
        connect(&tick, &QTimer::timeout, [&]() { longestPause = std::max(longestPause, sinceTick.restart()); });

        // Both sets are requested before any event runs, so the second is already waiting when the
        // first begins.
        clock.setTime(QTime(11, 30));
        clock.setDate(QDate(2024, 7, 1));
        // Runs the event loop until the first set-time has started. Changing the sleep or the wall
        // clock earlier would affect the first set.
        QTRY_VERIFY(m_fake->started().contains(setTimeCall("2024-05-10 11:30:00")));
        // Only the first set-time sleeps; the clock moves on while it does.
        m_fake->setSleep(QStringLiteral("set-time"), 0);
        // The wall clock now stands at 10:00:03. The fake does not move it, so the second set must
        // send 10:00:03 and neither the 11:30 of the first set nor the 10:00:00 of its own
        // request.
        WallClock::setManual(start.addSecs(3));
        QSignalSpy finished(&clock, &Clock::commandsFinished);
        // Started right before the timer, so the wait for set-time above does not count as a
        // pause.
        sinceTick.start();
        tick.start(100);
        QVERIFY(finished.wait(8000));
        // A loop blocked by the sleeping command would show a pause of about five seconds, against
        // ticks of 100 ms, so the limit of one second leaves wide room on both sides.
        QVERIFY2(longestPause < 1000, qPrintable(QString::number(longestPause)));

        // The two status calls in a row belong to different sets: one closes the first, the other
        // opens the second. The sets are not merged.
        const QStringList expected {
            "start " + setTimeCall("2024-05-10 11:30:00"),
            "end " + setTimeCall("2024-05-10 11:30:00"),
            "start " + statusCall,
            "end " + statusCall,
            "start " + statusCall,
            "end " + statusCall,
            "start " + setTimeCall("2024-07-01 10:00:03"),
            "end " + setTimeCall("2024-07-01 10:00:03"),
            "start " + statusCall,
            "end " + statusCall,
        };
        // The first status of the first set came before the sleep.
        QStringList calls = m_fake->calls();
        // Split off so that the rest of the list begins with the set-time that slept.
        QCOMPARE(calls.mid(0, 2), (QStringList { "start " + statusCall, "end " + statusCall }));
        QCOMPARE(calls.mid(2), expected);
    }

    void switchesNetworkTime()
    {
        m_fake->setStatus(FakeTimedatectl::status(false));
        Clock clock(nullptr, m_fake->program());
        QVERIFY(waitForCommands(clock));
        QVERIFY(!clock.isNtpOn());
        m_fake->clearCalls();
        // The fake's status does not follow from set-ntp, so it is changed by hand before the
        // switch; the status read afterwards then reports it on.
        m_fake->setStatus(FakeTimedatectl::status(true));
        clock.setNtp(true);
        QVERIFY(waitForCommands(clock));
        // Unlike a time set, the switch needs no status first, only the one that reads back the
        // result.
        QCOMPARE(m_fake->started(), (QStringList { call({ "--no-pager", "set-ntp", "true" }), statusCall }));
        QVERIFY(clock.isNtpOn());
    }

    void refusesInvalidValues()
    {
        Clock clock(nullptr, m_fake->program());
        QVERIFY(waitForCommands(clock));
        m_fake->clearCalls();
        LogCapture log;
        // The three values are invalid in different ways: an empty date and time, a 30 February
        // and an hour of 25. Qt turns the last two into invalid objects, and each call must leave
        // one warning and queue nothing.
        clock.setDateTime(QDateTime());
        clock.setDate(QDate(2024, 2, 30));
        clock.setTime(QTime(25, 0));
        // Checked without waiting, because a refused value must not have queued a command even for
        // a moment.
        QVERIFY(!clock.hasPendingCommands());
        QCOMPARE(log.messages(QtWarningMsg).size(), 3);
        QVERIFY(m_fake->calls().isEmpty());
    }

    // The clock rewrites the time parameter every second; it must not store a version each
    // time.
    void keepsNoVersionsOfTheClockParameters()
    {
        UnitTree tree;
        QVERIFY(tree.isValid());
        const auto system = tree.node(Data::Tree::Paths::system());
        QVERIFY(system);
        Clock clock(system, m_fake->program());
        QVERIFY(waitForCommands(clock));
        const auto time = system->dataPoint<Data::Tree::TimeParam>(Data::Tree::ParamClass::SystemTime);
        QVERIFY(time);
        for (int second = 1; second <= 5; ++second) {
            // Odd seconds fall on 11 May and even ones on 10 May, so the date parameter is
            // rewritten at each step along with the time. The steps also exceed 500 ms, so a clock
            // that took its own writes for outside ones would start a set.
            WallClock::setManual(start.addSecs(second).addDays(second % 2));
            clock.checkClockChanged();
            QCOMPARE(time->content(), std::optional<QTime>(start.time().addSecs(second)));
        }
        QVERIFY(waitForCommands(clock));
        // Only the construction's status: the clock's own writes set nothing.
        QCOMPARE(m_fake->started(), QStringList { statusCall });
        // The versions refer to a parameter object, and the class is kept with that object, hence
        // the join.
        const QVariant versions = tree.queryValue(
            QStringLiteral("SELECT COUNT(*) FROM param_object_versions v JOIN param_objects o "
                           "ON o.param_objects_id = v.param_objects_id WHERE o.param_classes_id IN (392, 393)"));
        QCOMPARE(versions.toInt(), 0);
    }
};

// Provides the application object that the event loops and the language events need. The moc file
// is included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestClock)
#include "tst_clock.moc"
