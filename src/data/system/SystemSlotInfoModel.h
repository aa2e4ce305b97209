#pragma once

#include <QAbstractListModel>

#include <map>
#include <memory>

namespace Data::System {

class SystemSlotInfo;

// The slots with updates, by ascending slot id, one role holding the slot information.
class SystemSlotInfoModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { SystemSlotInfoRole = Qt::UserRole + 1 };
    using SlotInfos = std::map<int, std::unique_ptr<SystemSlotInfo>>;

    SystemSlotInfoModel();
    ~SystemSlotInfoModel() override;

    void setSlotInfos(SlotInfos slotInfos);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    SlotInfos m_slotInfos;
    int m_count = 0;
};

} // namespace Data::System
