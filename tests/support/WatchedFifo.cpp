#include "support/WatchedFifo.h"

#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

WatchedFifo::WatchedFifo(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    m_valid = ::mkfifo(name.constData(), 0600) == 0;
    if (m_valid)
        m_watcher = std::thread([this, name] { watch(name); });
}

WatchedFifo::~WatchedFifo()
{
    m_stopping = true;
    if (m_watcher.joinable())
        m_watcher.join();
}

// A writer's open that does not wait succeeds only while a reader has the FIFO open, or waits in
// its open; closing it at once gives that reader the end of the file.
void WatchedFifo::watch(const QByteArray &path)
{
    while (!m_stopping) {
        const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            m_opened = true;
            ::close(writer);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace TestSupport
