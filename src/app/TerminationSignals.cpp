#include "app/TerminationSignals.h"

#include "util/Logging.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = { -1, -1 };
volatile std::sig_atomic_t receivedSignal = 0;

// Only async-signal-safe calls here.
extern "C" void onTerminationSignal(int signalNumber)
{
    if (receivedSignal != 0) {
        // The orderly end is already under way: end now, as the signal would by default.
        std::signal(signalNumber, SIG_DFL);
        std::raise(signalNumber);
        return;
    }
    receivedSignal = signalNumber;
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

bool TerminationSignals::install()
{
    if (signalPipe[0] >= 0)
        return true;
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(logCategoryServer) << "Termination signals keep their default effect: no pipe:"
                                     << std::strerror(errno);
        return false;
    }
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : { SIGTERM, SIGINT }) {
        if (::sigaction(signalNumber, &action, nullptr) != 0) {
            qCWarning(logCategoryServer) << "Signal" << signalNumber
                                         << "keeps its default effect:" << std::strerror(errno);
            return false;
        }
    }
    ignoreClosedPipes();
    return true;
}

void TerminationSignals::ignoreClosedPipes()
{
    // A log stream whose reader is gone (a pager, a collector that restarts) fails the write of
    // the line with EPIPE, which drops the line; by default the signal would end the controller.
    // Programs the controller starts get the default back from QProcess.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (::sigaction(SIGPIPE, &ignore, nullptr) != 0)
        qCWarning(logCategoryServer) << "A closed log stream would end the controller:" << std::strerror(errno);
}

bool TerminationSignals::received()
{
    return receivedSignal != 0;
}

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (signalPipe[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::quitOnSignal);
}

void TerminationSignals::quitOnSignal()
{
    char byte = 0;
    while (::read(signalPipe[0], &byte, 1) > 0) { }
    qCInfo(logCategoryServer) << "Signal" << int(receivedSignal) << "received: the controller stops";
    QCoreApplication::exit(0);
}
