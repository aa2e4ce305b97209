#pragma once

#include "config/Config.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

class QProcess;

namespace Data::Tree {
class DateParam;
class Node;
class TimeParam;
} // namespace Data::Tree

namespace Env::Dev {

// The program's view of the board's wall clock: the current date and time for the user
// interface, setting them, and network time on or off. The parameters SystemDate and SystemTime
// of Server/System follow the clock every second; a write to them from elsewhere (a menu editor, a
// Modbus master) sets the clock.
//
// The clock is changed only through timedatectl (the configured program). Its commands run one
// at a time, in call order, without blocking the event loop; each is killed at its limit and its
// output so far is used. A set is a sequence: status, network time off when it is on or the
// status is bad, set-time, the properties and parameters brought up to the clock, status.
// isRtcValid and isNtpOn answer the last status read (at construction and in every sequence).
class Clock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString shortTimeString READ shortTimeString NOTIFY currentTimeChanged)
    Q_PROPERTY(QStringList localeMonthStrings READ localeMonthStrings CONSTANT)
    Q_PROPERTY(int currentDaysInMonth READ currentDaysInMonth NOTIFY currentDaysInMonthChanged)
    Q_PROPERTY(QDateTime currentDateTime READ currentDateTime NOTIFY currentTimeChanged)
    Q_PROPERTY(int currentHour READ currentHour NOTIFY currentHourChanged)
    Q_PROPERTY(int currentMinute READ currentMinute NOTIFY currentMinuteChanged)
    Q_PROPERTY(int currentSecond READ currentSecond NOTIFY currentSecondChanged)
    Q_PROPERTY(QString currentAmPm READ currentAmPm NOTIFY currentAmPmChanged)
    Q_PROPERTY(int currentAmPmHour READ currentAmPmHour NOTIFY currentHourChanged)
    Q_PROPERTY(bool currentIsPm READ currentIsPm NOTIFY currentAmPmChanged)
    Q_PROPERTY(int currentDay READ currentDay NOTIFY currentDayChanged)
    Q_PROPERTY(int currentMonth READ currentMonth NOTIFY currentMonthChanged)
    Q_PROPERTY(int currentYear READ currentYear NOTIFY currentYearChanged)
    Q_PROPERTY(bool isAmPm READ isAmPm NOTIFY currentIsAmPmChanged)

public:
    static constexpr int tickMs = 1000;
    // A time parameter this close to the clock is taken as the clock's own.
    static constexpr int toleranceMs = 500;
    static constexpr int setNtpLimitMs = 30000;
    static constexpr int statusLimitMs = 3000;
    static constexpr int setTimeLimitMs = 30000;
    // The time format of the AM/PM marker.
    static constexpr const char amPmFormat[] = "AP";
    // The date and time as set-time takes them.
    static constexpr const char setTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

    // node: Server/System, where SystemDate and SystemTime live. program: the timedatectl to run;
    // a name without a slash is looked up in PATH.
    explicit Clock(const std::shared_ptr<Data::Tree::Node> &node, const QString &program = Config::timedatectlProgram(),
        QObject *parent = nullptr);
    ~Clock() override;

    QString shortTimeString() const;
    QStringList localeMonthStrings() const;
    int currentDaysInMonth() const;
    QDateTime currentDateTime() const;
    int currentHour() const;
    int currentMinute() const;
    int currentSecond() const;
    QString currentAmPm() const;
    int currentAmPmHour() const;
    bool currentIsPm() const;
    int currentDay() const;
    int currentMonth() const;
    int currentYear() const;
    bool isAmPm() const;

    // Queued behind the commands already waiting.
    Q_INVOKABLE void setDateTime(const QDateTime &value);
    // The time of day (or the date) is the clock's own when the set-time command starts.
    Q_INVOKABLE void setDate(const QDate &date);
    Q_INVOKABLE void setTime(const QTime &time);
    Q_INVOKABLE void setNtp(bool on);
    Q_INVOKABLE QDateTime getCurrentDateTime() const;
    Q_INVOKABLE QDate getCurrentDate() const;
    Q_INVOKABLE QTime getCurrentTime() const;
    // From the last status read; false before the first has finished.
    Q_INVOKABLE bool isRtcValid() const { return m_rtcValid; }
    Q_INVOKABLE bool isNtpOn() const { return m_ntpOn; }
    // 0 for an invalid date.
    Q_INVOKABLE int getDaysInMonth(const QDate &date) const;

    // Whether a command runs or waits.
    bool hasPendingCommands() const;

    // Parameters from the clock, and the clock from a parameter written elsewhere.
    void updateSystemDate();
    void updateSystemTime();
    void updateCurrentDate();
    void updateCurrentTime();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void currentDaysInMonthChanged();
    void currentDateChanged();
    void currentTimeChanged();
    void currentHourChanged();
    void currentMinuteChanged();
    void currentSecondChanged();
    void currentAmPmChanged();
    void currentDayChanged();
    void currentMonthChanged();
    void currentYearChanged();
    void currentIsAmPmChanged();
    // The last waiting command has finished.
    void commandsFinished();

public slots:
    void checkClockChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    using Step = std::function<void()>;
    using Done = std::function<void(const QString &output)>;

    void queueSet(std::function<QDateTime()> target);
    void runSteps(bool commandEnded = false);
    void runCommand(const QStringList &arguments, int limitMs, Done done);
    void runStatus(std::function<void()> then = {});
    void runSetNtp(bool on);
    void onCommandEnded();
    void onCommandLimit();
    void readStatus(const QString &output);

    QString m_program;
    std::shared_ptr<Data::Tree::DateParam> m_systemDate;
    std::shared_ptr<Data::Tree::TimeParam> m_systemTime;

    QDateTime m_last;
    QLocale m_previousLocale;

    bool m_rtcValid = false;
    bool m_ntpOn = false;

    std::deque<Step> m_steps;
    bool m_stepping = false;
    QProcess *m_process = nullptr;
    QByteArray m_output;
    Done m_done;
    QTimer m_limitTimer;
};

} // namespace Env::Dev
