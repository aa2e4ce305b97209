/*
 * Presents a map of slot entries as a flat list for QML, replaced only as a whole.
 */
#include "data/system/SystemSlotInfoModel.h"

#include "data/system/SystemSlotInfo.h"

#include <iterator>

namespace Data::System {

SystemSlotInfoModel::SystemSlotInfoModel() = default;

// Defined here because destroying the map needs the complete SystemSlotInfo type.
SystemSlotInfoModel::~SystemSlotInfoModel() = default;

void SystemSlotInfoModel::setSlotInfos(SlotInfos slotInfos)
{
    // The old entries die in the assignment, so pointers handed out by data() end with this reset.
    beginResetModel();
    m_slotInfos = std::move(slotInfos);
    m_count = int(m_slotInfos.size());
    endResetModel();
}

int SystemSlotInfoModel::rowCount(const QModelIndex &parent) const
{
    // A list: its rows have no children, or views would nest the list in itself.
    return parent.isValid() ? 0 : m_count;
}

QVariant SystemSlotInfoModel::data(const QModelIndex &index, int role) const
{
    if (role != SystemSlotInfoRole || index.row() < 0 || index.row() >= m_count)
        return {};
    // Rows follow key order: with slot ids 3 and 7, row 1 is slot 7. The model keeps ownership.
    return QVariant::fromValue(std::next(m_slotInfos.cbegin(), index.row())->second.get());
}

QHash<int, QByteArray> SystemSlotInfoModel::roleNames() const
{
    return { { SystemSlotInfoRole, QByteArrayLiteral("systemSlotInfo") } };
}

} // namespace Data::System
