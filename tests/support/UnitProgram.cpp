/*
 * Runs a program as a child process inside a unit folder and follows its start through a
 * notification socket. startUntilReady() ends an earlier run, prepares the environment, then
 * alternates between the socket and the event loop until the program reports ready. The event loop
 * matters because the process output reaches the log through a signal.
 */
#include "support/UnitProgram.h"

#include "support/NotifySocket.h"
#include "support/UnitFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace TestSupport {

UnitProgram::UnitProgram(const UnitFolder &unit)
    : m_unit(unit)
    , m_notify(std::make_unique<NotifySocket>(unit.path(QStringLiteral("notify"))))
{
}

UnitProgram::~UnitProgram()
{
    stop();
}

qint64 UnitProgram::startUntilReady(const QString &executable, const QString &loggingRules, int readyMs)
{
    if (!m_notify->isValid())
        return -1;
    // Stopping can still deliver output of the earlier run, so the log is cleared only afterwards.
    stop();
    m_log.clear();
    m_process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit these from the environment of the test run.
    for (const char *name : { "WATCHDOG_USEC", "WATCHDOG_PID", "DBUS_SYSTEM_BUS_ADDRESS" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("NOTIFY_SOCKET"), m_notify->path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!loggingRules.isEmpty())
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
    ProgramLog::addTo(environment);
    environment.insert(QStringLiteral("PATH"), m_unit.path(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin"));
    m_process->setProcessEnvironment(environment);
    m_process->setWorkingDirectory(m_unit.path());
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    QProcess *process = m_process.get();
    // With the process as context, the connection ends when the process object is replaced.
    QObject::connect(process, &QProcess::readyReadStandardOutput, process,
        [this, process] { m_log.append(process->readAllStandardOutput()); });

    QElapsedTimer timer;
    timer.start();
    process->start(executable, QStringList());
    if (!process->waitForStarted()) {
        m_log.append(process->errorString().toLocal8Bit() + '\n');
        return -1;
    }
    // An early exit of the program ends the wait at once. After a time-out the program is still
    // running, until stop(), the next start or the destructor ends it.
    while (timer.elapsed() < readyMs && process->state() == QProcess::Running) {
        if (m_notify->receive(50).contains(QStringLiteral("READY=1"))) {
            // Taken before waiting for the log, so that wait does not count as start time.
            const qint64 readyAfterMs = timer.elapsed();
            return m_log.waitForReady() ? readyAfterMs : -1;
        }
        QCoreApplication::processEvents();
    }
    return -1;
}

void UnitProgram::stop()
{
    // Makes a repeated stop() harmless, such as the destructor's after an explicit one.
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(5000)) {
        m_process->kill();
        m_process->waitForFinished();
    }
    QCoreApplication::processEvents();
}

bool UnitProgram::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

qint64 UnitProgram::processId() const
{
    return m_process ? m_process->processId() : 0;
}

} // namespace TestSupport
