#include "data/tree/dao/VersionBatch.h"

#include "data/SqliteConnection.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Data::Tree {

namespace {

// The batches open now, innermost last.
std::vector<VersionBatch *> openBatches;

} // namespace

VersionBatch::VersionBatch(Data::SqliteConnection &connection)
    : m_connection(connection)
    , m_savepoint(connection, QStringLiteral("version_batch"))
    // A request that stores no version (process data, registers that hold no parameter) needs no
    // transaction: one that cannot begin (a tree not stored yet) fails the batch only at its first
    // version, with the savepoint's reason.
    , m_begun(m_savepoint.isOpen())
{
    openBatches.push_back(this);
}

VersionBatch::~VersionBatch()
{
    commit();
}

VersionBatch *VersionBatch::openOn(const Data::SqliteConnection &connection)
{
    const auto found = std::find_if(openBatches.rbegin(), openBatches.rend(),
        [&connection](const VersionBatch *batch) { return &batch->m_connection == &connection; });
    return found == openBatches.rend() ? nullptr : *found;
}

VersionBatch *VersionBatch::innermost()
{
    return openBatches.empty() ? nullptr : openBatches.back();
}

bool VersionBatch::mayStore() const
{
    return !m_failed && m_begun;
}

void VersionBatch::fail(const QString &cause)
{
    if (!m_failed)
        m_failure = m_begun ? cause : m_savepoint.lastError();
    m_failed = true;
}

void VersionBatch::holdChange(const QObject *guard, std::function<void()> undo, std::function<void()> announce)
{
    m_undos.push_back(Held { guard, std::move(undo) });
    addAnnouncement(Held { guard, std::move(announce) });
}

void VersionBatch::addAnnouncement(Held announcement)
{
    const bool held = std::any_of(m_announcements.begin(), m_announcements.end(),
        [&announcement](const Held &other) { return other.guard && other.guard == announcement.guard; });
    if (!held)
        m_announcements.push_back(std::move(announcement));
}

bool VersionBatch::commit()
{
    if (m_ended)
        return !m_failed;
    m_ended = true;
    openBatches.erase(std::find(openBatches.begin(), openBatches.end(), this));
    if (!m_failed && m_begun && !m_savepoint.release())
        fail(m_savepoint.lastError());
    if (m_failed) {
        m_savepoint.rollback();
        undoAll();
        m_announcements.clear();
    }
    // An outer batch that could not begin leaves this one's savepoint outermost: it is still part of it.
    VersionBatch *outer = openOn(m_connection);
    if (!outer && m_savepoint.isOutermost()) {
        if (m_failed || m_versions > 0)
            m_connection.reportStoring(!m_failed, m_failure);
    } else if (outer) {
        // Part of the outer request: it stores nothing either, or its commit may still fail and
        // put these parameters back too; until then nothing is announced.
        if (m_failed) {
            outer->fail(m_failure);
        } else {
            std::move(m_undos.begin(), m_undos.end(), std::back_inserter(outer->m_undos));
            for (Held &announcement : std::exchange(m_announcements, {}))
                outer->addAnnouncement(std::move(announcement));
            outer->m_versions += m_versions;
        }
    }
    if (!outer)
        announceAll();
    return !m_failed;
}

void VersionBatch::undoAll()
{
    const std::vector<Held> undos = std::exchange(m_undos, {});
    for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) {
        if (undo->guard)
            undo->action();
    }
}

void VersionBatch::announceAll()
{
    m_undos.clear();
    // Taken out first: a receiver of a change may store again, outside this batch.
    const std::vector<Held> announcements = std::exchange(m_announcements, {});
    for (const Held &announcement : announcements) {
        if (announcement.guard)
            announcement.action();
    }
}

} // namespace Data::Tree
