/*
 * Keeps a count of a folder's matching entries and derives a full flag from it. The constructor
 * sets up the watch and counts once; after that each change reported for the folder leads to a
 * fresh count in update(). The two setters store and announce a value only when it differs from
 * the last one, so listeners hear of changes, not of every folder event.
 */
#include "util/DirLimit.h"

#include "util/Logging.h"

namespace Util {

DirLimit::DirLimit(const QString &path, const QStringList &nameFilters, QDir::Filters filters, std::size_t limit)
    : m_limit(limit)
    , m_dir(path)
{
    m_dir.setNameFilters(nameFilters);
    m_dir.setFilter(filters);
    // The watch starts before the first count, so an entry that appears between the two is not
    // missed. Without a watch the object still works, but holds the count taken below until
    // onDirectoryChanged is called by other means.
    if (!m_watcher.addPath(path))
        qCWarning(logCategoryUtilDirLimit) << "Unable to monitor path:" << path;
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DirLimit::onDirectoryChanged);
    // Nobody can be connected to this object's signals yet: its creator reads the starting values
    // from count() and full().
    update();
}

DirLimit::~DirLimit() = default;

void DirLimit::onDirectoryChanged(const QString &path)
{
    // The watcher reports the path as given, QDir keeps a leading "./": both cleaned.
    if (QDir::cleanPath(path) == QDir::cleanPath(m_dir.path()))
        update();
}

void DirLimit::update()
{
    // QDir caches its listing; without the refresh, count() could return the earlier number.
    m_dir.refresh();
    setCount(m_dir.count());
    // Must follow setCount, as it compares the stored count. Reaching the limit is enough: with a
    // limit of 3, the third entry makes it full. A limit of 0 is full from the start.
    setFull(m_count >= m_limit);
}

void DirLimit::setCount(std::size_t count)
{
    if (count == m_count)
        return;
    qCDebug(logCategoryUtilDirLimit) << m_dir.path() << ", count:" << count;
    // Stored before the signal, so a slot that calls count() gets the new value; full() is brought
    // up to date only after countChanged has returned.
    m_count = count;
    emit countChanged(count);
}

void DirLimit::setFull(bool full)
{
    if (full == m_full)
        return;
    qCDebug(logCategoryUtilDirLimit) << m_dir.path() << ", full:" << full;
    m_full = full;
    emit fullChanged(full);
}

} // namespace Util
