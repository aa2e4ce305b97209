/*
 * Polls the wall clock on a timer, turns differences into change signals, and sets the system
 * clock by running an external program. Two data points mirror date and time: changes of the clock
 * are written to them, and a write from elsewhere that differs from the clock becomes a request to
 * set it. Requests wait as steps in m_steps. runSteps works through them until one starts a
 * process, and onCommandEnded resumes the queue, so one process runs at a time. The last status
 * output decides whether network time is switched off before the clock is set.
 */
#include "env/dev/Clock.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/DateParam.h"
#include "data/tree/param/TimeParam.h"
#include "env/dev/WallClock.h"
#include "util/Logging.h"
#include "util/SystemdWatchdog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTimerEvent>

#include <algorithm>
#include <cstdlib>

namespace Env::Dev {

namespace {

const QString noPager = QStringLiteral("--no-pager");
constexpr int msecsPerDay = 24 * 60 * 60 * 1000;

bool showsAmPm(const QLocale &locale)
{
    // Qt writes the AM/PM marker of a time format as ap or AP, so an a in either case tells a
    // 12-hour dial.
    return locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

// Distance on the dial: 23:59:59.9 and 00:00:00.1 lie 200 ms apart.
int timeDistanceMs(const QTime &a, const QTime &b)
{
    // For the pair above, msecsTo gives -86399800; the way round midnight is 86400000 - 86399800 =
    // 200, and the smaller of the two counts.
    const int distance = std::abs(a.msecsTo(b));
    return std::min(distance, msecsPerDay - distance);
}

} // namespace

Clock::Clock(const std::shared_ptr<Data::Tree::Node> &node, const QString &program, QObject *parent)
    : QObject(parent)
    , m_program(program)
    // Set the default locale before the clock is built and a first language change compares
    // with it.
    , m_previousLocale(QLocale())
{
    // Without a node both data points stay null. The clock then still ticks and can be set, and
    // the methods that mirror it return early.
    if (node) {
        m_systemDate = node->dataPoint<Data::Tree::DateParam>(Data::Tree::ParamClass::SystemDate);
        m_systemTime = node->dataPoint<Data::Tree::TimeParam>(Data::Tree::ParamClass::SystemTime);
    }

    startTimer(tickMs, Qt::VeryCoarseTimer);
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);

    // One limit timer is enough, because no second command starts before the current one has
    // ended.
    m_limitTimer.setSingleShot(true);
    connect(&m_limitTimer, &QTimer::timeout, this, &Clock::onCommandLimit);

    // The parameters are brought up to the clock before their changes are watched, so that
    // building the clock never sets it.
    updateSystemDate();
    updateSystemTime();
    connect(this, &Clock::currentDateChanged, this, &Clock::updateSystemDate);
    connect(this, &Clock::currentTimeChanged, this, &Clock::updateSystemTime);
    if (m_systemDate) {
        connect(m_systemDate.get(), &Data::Tree::DateParam::contentChanged, this, &Clock::updateCurrentDate);
    }
    if (m_systemTime) {
        connect(m_systemTime.get(), &Data::Tree::TimeParam::contentChanged, this, &Clock::updateCurrentTime);
    }

    // The first status fills m_ntpOn and m_rtcValid. The constructor does not wait for its result.
    m_steps.push_back([this]() { runStatus(); });
    runSteps();
}

Clock::~Clock()
{
    m_limitTimer.stop();
    if (!m_steps.empty())
        qCDebug(logCategoryEnvDevClock) << "Clock commands dropped:" << m_steps.size();
    // The queue is emptied and the process disconnected before the kill; otherwise its finished
    // signal could call onCommandEnded and start the next command during destruction.
    m_steps.clear();
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        // The process is a child of this object and is deleted with it, so it gets up to a second
        // to end first.
        m_process->waitForFinished(1000);
    }
}

QString Clock::shortTimeString() const
{
    // A 24-hour clock with two digits for the hour in every language ("00:33", not "0:33").
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // "H:mm" becomes "HH:mm"; a format that starts with a small h, as 12-hour formats do, stays as
    // it is.
    if (format.startsWith(QLatin1Char('H')) && !format.startsWith(QLatin1String("HH")))
        format.prepend(QLatin1Char('H'));
    return locale.toString(WallClock::now().time(), format);
}

QStringList Clock::localeMonthStrings() const
{
    // The names follow the system's locale, whereas shortTimeString follows the application's
    // default locale. The standalone form is the one for a month named without a day.
    const QLocale locale = QLocale::system();
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << locale.standaloneMonthName(month, QLocale::LongFormat);
    return names;
}

int Clock::currentDaysInMonth() const
{
    return WallClock::now().date().daysInMonth();
}

QDateTime Clock::currentDateTime() const
{
    return WallClock::now();
}

int Clock::currentHour() const
{
    return WallClock::now().time().hour();
}

int Clock::currentMinute() const
{
    return WallClock::now().time().minute();
}

int Clock::currentSecond() const
{
    return WallClock::now().time().second();
}

QString Clock::currentAmPm() const
{
    return WallClock::now().time().toString(QLatin1String(amPmFormat));
}

int Clock::currentAmPmHour() const
{
    // Without an AM/PM marker in the format, Qt's h yields 0 to 23. So 0 becomes 12, 12 stays 12
    // and 15 becomes 3.
    const int hour = WallClock::now().time().toString(QStringLiteral("h")).toInt();
    if (hour == 0)
        return 12;
    return hour > 12 ? hour - 12 : hour;
}

bool Clock::currentIsPm() const
{
    return currentHour() > 11;
}

int Clock::currentDay() const
{
    return WallClock::now().date().day();
}

int Clock::currentMonth() const
{
    return WallClock::now().date().month();
}

int Clock::currentYear() const
{
    return WallClock::now().date().year();
}

bool Clock::isAmPm() const
{
    return showsAmPm(QLocale());
}

QDateTime Clock::getCurrentDateTime() const
{
    return WallClock::now();
}

QDate Clock::getCurrentDate() const
{
    return WallClock::now().date();
}

QTime Clock::getCurrentTime() const
{
    return WallClock::now().time();
}

int Clock::getDaysInMonth(const QDate &date) const
{
    // An invalid date gives 0 rather than the length of some month.
    return date.isValid() ? date.daysInMonth() : 0;
}

bool Clock::hasPendingCommands() const
{
    // Between two commands m_process is null while steps still wait, so both have to be looked at.
    // When commandsFinished is emitted, both are clear.
    return m_process || !m_steps.empty();
}

void Clock::checkClockChanged()
{
    // One reading serves all comparisons, so date and time belong to the same instant even if
    // midnight passes meanwhile.
    const QDateTime now = WallClock::now();
    const QDate lastDate = m_last.date();
    const QDate nowDate = now.date();
    if (lastDate != nowDate) {
        if (lastDate.year() != nowDate.year())
            emit currentYearChanged();
        // Each part is compared by itself: from 31 July to 31 August the month signal goes out,
        // but neither the day nor the days-in-month signal.
        if (lastDate.daysInMonth() != nowDate.daysInMonth())
            emit currentDaysInMonthChanged();
        if (lastDate.month() != nowDate.month())
            emit currentMonthChanged();
        if (lastDate.day() != nowDate.day())
            emit currentDayChanged();
        // The signal for the whole date follows those of its parts. It also runs updateSystemDate,
        // which brings the data point up to the clock.
        emit currentDateChanged();
    }

    const QTime lastTime = m_last.time();
    const QTime nowTime = now.time();
    if (lastTime != nowTime) {
        const QString format = QLatin1String(amPmFormat);
        if (lastTime.toString(format) != nowTime.toString(format))
            emit currentAmPmChanged();
        if (lastTime.hour() != nowTime.hour())
            emit currentHourChanged();
        if (lastTime.minute() != nowTime.minute())
            emit currentMinuteChanged();
        if (lastTime.second() != nowTime.second())
            emit currentSecondChanged();
        emit currentTimeChanged();
    }
    // The comparison base moves only after the signals. Slots that call the getters read the wall
    // clock afresh and do not depend on m_last.
    m_last = now;
}

void Clock::timerEvent(QTimerEvent * /*event*/)
{
    checkClockChanged();
}

void Clock::updateSystemDate()
{
    if (m_systemDate)
        m_systemDate->setContent(WallClock::now().date());
}

void Clock::updateSystemTime()
{
    if (!m_systemTime)
        return;
    const QTime now = WallClock::now().time();
    const auto content = m_systemTime->content();
    // The parameter is rewritten only when it is empty, invalid or further off than the tolerance,
    // so it does not have to change with each tick.
    if (!content || !content->isValid() || timeDistanceMs(*content, now) > toleranceMs)
        m_systemTime->setContent(now);
}

void Clock::updateCurrentDate()
{
    if (!m_systemDate)
        return;
    // An empty date says nothing about the clock.
    const auto content = m_systemDate->content();
    if (!content || !content->isValid())
        return;
    // This comparison ends the circle: a date written by updateSystemDate comes back here, equals
    // the clock's date and sets nothing.
    if (*content != WallClock::now().date())
        setDate(*content);
}

void Clock::updateCurrentTime()
{
    if (!m_systemTime)
        return;
    const auto content = m_systemTime->content();
    if (!content || !content->isValid())
        return;
    // The clock's own writes lie within the tolerance; only a write from elsewhere sets it.
    if (timeDistanceMs(*content, WallClock::now().time()) > toleranceMs)
        setTime(*content);
}

void Clock::setDateTime(const QDateTime &value)
{
    if (!value.isValid()) {
        qCWarning(logCategoryEnvDevClock) << "Clock not set: invalid date and time" << value;
        return;
    }
    queueSet([value]() { return value; });
}

void Clock::setDate(const QDate &date)
{
    if (!date.isValid()) {
        qCWarning(logCategoryEnvDevClock) << "Clock not set: invalid date" << date;
        return;
    }
    queueSet([date]() { return QDateTime(date, WallClock::now().time()); });
}

void Clock::setTime(const QTime &time)
{
    if (!time.isValid()) {
        qCWarning(logCategoryEnvDevClock) << "Clock not set: invalid time" << time;
        return;
    }
    // Only the time is captured. If a setDate is queued just before, its command has ended by the
    // time this date is read, so the new date is kept.
    queueSet([time]() { return QDateTime(WallClock::now().date(), time); });
}

void Clock::setNtp(bool on)
{
    m_steps.push_back([this, on]() { runSetNtp(on); });
    // Keeps isNtpOn in step with the switch.
    m_steps.push_back([this]() { runStatus(); });
    runSteps();
}

void Clock::queueSet(std::function<QDateTime()> target)
{
    // Shared by two steps: the one that sets the time fills it, and the closing status logs it
    // after that step has left the queue.
    auto text = std::make_shared<QString>();
    // A fresh status comes first, since the next step decides on m_ntpOn and m_rtcValid and
    // network time may have been switched elsewhere.
    m_steps.push_back([this]() { runStatus(); });
    m_steps.push_back([this]() {
        // After an unusable status m_ntpOn says nothing reliable, so network time is switched off
        // in that case too. If neither condition holds, the step starts no process and runSteps
        // goes straight on.
        if (m_ntpOn || !m_rtcValid) {
            qCDebug(logCategoryEnvDevClock) << "Disabling NTP";
            runSetNtp(false);
        }
    });
    m_steps.push_back([this, target, text]() {
        // Taken now, after the commands before it: the other half is the clock's at this moment.
        const QDateTime value = target();
        *text = value.toString(QLatin1String(setTimeFormat));
        qCDebug(logCategoryEnvDevClock) << "Clock value" << value << "formating to" << *text;
        runCommand({ noPager, QStringLiteral("set-time"), *text }, setTimeLimitMs, {});
    });
    // Sends the change signals right after the command has ended instead of at the next tick.
    m_steps.push_back([this]() { checkClockChanged(); });
    m_steps.push_back([this, text]() {
        runStatus([this, text]() {
            if (m_rtcValid) {
                qCDebug(logCategoryEnvDevClock).noquote()
                    << "Clock set to [" + *text + "] current clock is:" << WallClock::now();
            }
        });
    });
    runSteps();
}

void Clock::runSteps(bool commandEnded)
{
    // A step may queue further steps (a parameter written while the clock catches up); they
    // join the end of the queue.
    if (m_stepping)
        return;
    m_stepping = true;
    // The end of the last command leaves nothing to run but must still be announced, hence the
    // start value. A call that finds an empty queue and follows no command emits nothing.
    bool ran = commandEnded;
    // A step that starts a command sets m_process and so ends the loop; steps without a command
    // run on in the same pass.
    while (!m_process && !m_steps.empty()) {
        // The step is moved out and removed before it is called, because it may append to the
        // queue while it runs.
        const Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step();
        ran = true;
    }
    m_stepping = false;
    if (ran && !m_process && m_steps.empty())
        emit commandsFinished();
}

void Clock::runStatus(std::function<void()> then)
{
    runCommand({ noPager, QStringLiteral("status") }, statusLimitMs, [this, then](const QString &output) {
        readStatus(output);
        if (then)
            then();
    });
}

void Clock::runSetNtp(bool on)
{
    const QString value = on ? QStringLiteral("true") : QStringLiteral("false");
    runCommand({ noPager, QStringLiteral("set-ntp"), value }, setNtpLimitMs, [value](const QString &output) {
        qCDebug(logCategoryEnvDevClock).noquote() << "Clock set-ntp to [" + value + "] command output:" << output;
    });
}

void Clock::runCommand(const QStringList &arguments, int limitMs, Done done)
{
    // Program and arguments go to the process as they are; no shell sees them.
    m_process = new QProcess(this);
    m_process->setProgram(m_program);
    m_process->setArguments(arguments);
    m_process->setProcessEnvironment(Util::SystemdWatchdog::childEnvironment());
    // With the null device as input the program cannot wait for an answer. Its error output is
    // dropped as well, so only standard output reaches the callback.
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_output.clear();
    m_done = std::move(done);
    connect(m_process, &QProcess::readyReadStandardOutput, this,
        [this]() { m_output += m_process->readAllStandardOutput(); });
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &Clock::onCommandEnded);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a start failure ends without finished.
        if (error != QProcess::FailedToStart)
            return;
        qCWarning(logCategoryEnvDevClock).noquote()
            << "Clock command could not be started:" << m_program << m_process->errorString();
        onCommandEnded();
    });
    // The timer starts before the process: if the start fails at once, onCommandEnded runs inside
    // start() and has to find the timer running to stop it. In the other order the timer would
    // keep running without a process.
    m_limitTimer.start(limitMs);
    m_process->start(QIODevice::ReadOnly);
}

void Clock::onCommandLimit()
{
    if (!m_process)
        return;
    qCWarning(logCategoryEnvDevClock).noquote() << "Clock command killed after" << m_limitTimer.interval()
                                                << "ms:" << m_program << m_process->arguments().join(QLatin1Char(' '));
    // finished follows; the output so far is used.
    m_process->kill();
}

void Clock::onCommandEnded()
{
    // Reached from finished and from a failed start; a null pointer means that the command has
    // been dealt with already.
    if (!m_process)
        return;
    m_limitTimer.stop();
    m_output += m_process->readAllStandardOutput();
    // No further signal of this process may arrive here. It is deleted later because this method
    // can be running inside one of its signals.
    m_process->disconnect(this);
    m_process->deleteLater();
    // Cleared before the callback and runSteps, since the queue goes on only while no process is
    // set.
    m_process = nullptr;

    QByteArray bytes = m_output;
    m_output.clear();
    // Text from the first NUL byte on is cut off, so the callback sees only what stands before it.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // The callback leaves the member before it runs, so m_done is free for the next command. The
    // explicit reset is needed because a moved-from std::function has no specified content.
    const Done done = std::move(m_done);
    m_done = {};
    if (done)
        done(QString::fromUtf8(bytes));
    // If the command failed inside start(), the loop of runSteps is still active; this call then
    // returns at once and that loop goes on with the next step.
    runSteps(true);
}

void Clock::readStatus(const QString &output)
{
    // Empty output counts as a failure, which is also what a program that could not be started
    // leaves behind.
    m_rtcValid = !output.trimmed().isEmpty() && !output.contains(QLatin1String("failed"), Qt::CaseInsensitive)
        && !output.contains(QLatin1String("invalid"), Qt::CaseInsensitive);
    if (!m_rtcValid)
        qCWarning(logCategoryEnvDevClock) << "Failed to get clock status" << output;

    // From "Network time on: yes" the group captures "yes". Without such a line network time
    // counts as off.
    static const QRegularExpression networkTime(QStringLiteral("Network time on:\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = networkTime.match(output);
    if (match.hasMatch()) {
        m_ntpOn = match.captured(1).contains(QLatin1String("yes"), Qt::CaseInsensitive);
        qCDebug(logCategoryEnvDevClock) << "NTP is" << (m_ntpOn ? "enabled" : "disabled")
                                        << "with status:" << match.captured(0);
    } else {
        m_ntpOn = false;
        qCWarning(logCategoryEnvDevClock) << "Failed to read NTP status";
    }
}

bool Clock::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on the application, the filter sees events of many objects, so anything but a
    // language change is passed on first.
    if (event->type() != QEvent::LanguageChange)
        return QObject::eventFilter(watched, event);
    // The language switch sets the default locale first, then removes and installs a
    // translation: two language changes, of which only the first can find the dial changed.
    const QLocale current;
    if (showsAmPm(m_previousLocale) != showsAmPm(current)) {
        emit currentIsAmPmChanged();
        qCDebug(logCategoryEnvDevClock) << "Time format changed:" << current.timeFormat(QLocale::ShortFormat);
    }
    m_previousLocale = current;
    // Returning false lets the language change reach its receiver; true would swallow it.
    return false;
}

} // namespace Env::Dev
