#pragma once

#include <QDir>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace Util {

// Counts the matching entries of one folder and tells whether a limit is reached; follows the
// folder through a file-system watcher. The limit is advisory: nothing here stops a write.
class DirLimit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(std::size_t limit READ limit CONSTANT)
    Q_PROPERTY(std::size_t count READ count NOTIFY countChanged)
    Q_PROPERTY(bool full READ full NOTIFY fullChanged)

public:
    DirLimit(const QString &path, const QStringList &nameFilters, QDir::Filters filters, std::size_t limit);
    ~DirLimit() override;

    std::size_t limit() const { return m_limit; }
    std::size_t count() const { return m_count; }
    bool full() const { return m_full; }

signals:
    void countChanged(std::size_t newCount);
    void fullChanged(bool newFull);

public slots:
    void onDirectoryChanged(const QString &path);

private:
    void update();
    void setCount(std::size_t count);
    void setFull(bool full);

    std::size_t m_limit;
    std::size_t m_count = 0;
    bool m_full = false;
    QDir m_dir;
    QFileSystemWatcher m_watcher;
};

} // namespace Util
