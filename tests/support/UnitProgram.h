#pragma once

#include "support/ProgramLog.h"

#include <QString>

#include <memory>

class QProcess;

namespace TestSupport {

class NotifySocket;
class UnitFolder;

// The real program run in a unit folder as systemd would start it: its notifications on a socket of
// its own (NOTIFY_SOCKET), without the host's watchdog and system bus, offscreen, with the unit's bin
// folder first on its PATH, its output collected as the log (ProgramLog: every line stamped with the
// moment it was logged). It can be started again after stop().
class UnitProgram
{
public:
    // The unit folder must outlive the program.
    explicit UnitProgram(const UnitFolder &unit);
    ~UnitProgram();
    UnitProgram(const UnitProgram &) = delete;
    UnitProgram &operator=(const UnitProgram &) = delete;

    // Starts the executable and waits for READY=1; the milliseconds until then, or -1 when it did not
    // start, ended or stayed silent for readyMs. Returns once the log has the line that follows the
    // notification, so that every line of the start is in it. loggingRules go to QT_LOGGING_RULES
    // when given.
    qint64 startUntilReady(const QString &executable, const QString &loggingRules = {}, int readyMs = 30000);
    // SIGTERM as systemd sends it, SIGKILL after five seconds.
    void stop();

    bool isRunning() const;
    qint64 processId() const;
    // The output of the latest start, both channels, without the stamps.
    const QString &log() const { return m_log.text(); }
    ProgramLog &programLog() { return m_log; }
    NotifySocket &notifySocket() { return *m_notify; }

private:
    const UnitFolder &m_unit;
    std::unique_ptr<NotifySocket> m_notify;
    std::unique_ptr<QProcess> m_process;
    ProgramLog m_log;
};

} // namespace TestSupport
