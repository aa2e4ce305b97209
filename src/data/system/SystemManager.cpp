/*
 * Loads slots, versions and updates from the system-update database and derives from them the list
 * of slots with their newest version. The update DAO hands its rows to addSystemUpdate(), which
 * ties each to its slot and version; buildSlotInfos() then picks the newest update per slot and
 * fills the model.
 */
#include "data/system/SystemManager.h"

#include "data/SqliteConnection.h"
#include "data/system/SystemRow.h"
#include "data/system/SystemSlot.h"
#include "data/system/SystemSlotDao.h"
#include "data/system/SystemSlotInfo.h"
#include "data/system/SystemUpdate.h"
#include "data/system/SystemUpdateDao.h"
#include "data/system/SystemVersion.h"
#include "data/system/SystemVersionDao.h"

#include <utility>

namespace Data::System {

SystemManager::SystemManager(std::unique_ptr<SqliteConnection> connection, QObject *parent)
    : QObject(parent)
    , m_connection(std::move(connection))
{
    // The controller runs without the slot page's data rather than not at all.
    if (!m_connection)
        return;
    // Kept as a member because buildSlotInfos() queries it again after the load.
    m_systemUpdateDao = std::make_unique<SystemUpdateDao>(m_connection.get());
    // Slots and versions must be loaded before the updates, as addSystemUpdate() looks both up and
    // skips a row whose partner is absent.
    m_slots = SystemSlotDao(m_connection.get()).loadAll();
    m_versions = SystemVersionDao(m_connection.get()).loadAll();
    m_systemUpdateDao->loadAll(*this);
    buildSlotInfos();
}

// Members are destroyed in reverse order of declaration: the updates go before the versions and
// slots they point to, and the DAO before its connection.
SystemManager::~SystemManager() = default;

void SystemManager::addSystemUpdate(int entryId, int slotId, int versionId, int revision, const QDateTime &timestamp)
{
    const auto slot = m_slots.find(slotId);
    const auto version = m_versions.find(versionId);
    // An update is only shown with its slot and version; without them it would point at nothing.
    if (slot == m_slots.end() || version == m_versions.end()) {
        qCWarning(logCategoryDataSystem) << "system_updates: element" << entryId
                                         << "names a slot or version that was not loaded, skipped";
        return;
    }
    SystemRow::insert(m_updates, entryId,
        std::make_unique<SystemUpdate>(entryId, slot->second.get(), version->second.get(), revision, timestamp),
        "system_updates: element");
}

void SystemManager::buildSlotInfos()
{
    SystemSlotInfoModel::SlotInfos slotInfos;
    for (const int id : m_systemUpdateDao->findLastSystemUpdates()) {
        const auto update = m_updates.find(id);
        if (update == m_updates.end()) {
            qCWarning(logCategoryDataSystem)
                << "system_updates: element" << id << "is the newest of its slot but was not loaded, slot not listed";
            continue;
        }
        // Neither pointer needs a null check, because addSystemUpdate() stores an update only when
        // both were found.
        const SystemSlot *slot = update->second->slot();
        const SystemVersion *version = update->second->version();
        slotInfos.emplace(slot->entryId(),
            std::make_unique<SystemSlotInfo>(slot->name(), version->majorVersion(), version->minorVersion(),
                version->patchVersion(), version->preReleaseVersion(), version->buildVersion(), false));
    }
    m_systemSlotInfoModel.setSlotInfos(std::move(slotInfos));
}

} // namespace Data::System
