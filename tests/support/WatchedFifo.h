#pragma once

#include <QString>

#include <atomic>
#include <thread>

namespace TestSupport {

// A FIFO made at a path, which tells whether anything opened it to read while it was watched. Such
// an open goes on at once and reads the end of the file, instead of waiting for a writer for ever:
// a test of code that must not open it fails instead of hanging.
class WatchedFifo
{
public:
    // Makes the FIFO, which must not exist yet, and starts watching it.
    explicit WatchedFifo(const QString &path);
    ~WatchedFifo();
    WatchedFifo(const WatchedFifo &) = delete;
    WatchedFifo &operator=(const WatchedFifo &) = delete;

    bool isValid() const { return m_valid; }
    bool wasOpened() const { return m_opened; }

private:
    void watch(const QByteArray &path);

    bool m_valid = false;
    std::atomic<bool> m_opened { false };
    std::atomic<bool> m_stopping { false };
    std::thread m_watcher;
};

} // namespace TestSupport
