#pragma once

#include <QAbstractItemModel>
#include <QObject>

namespace Data::System {

// The software slots and updates for the user interface. This stand-in offers no slot model yet.
class SystemManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *systemSlotInfoModel READ systemSlotInfoModel CONSTANT)

public:
    explicit SystemManager(QObject *parent = nullptr);
    ~SystemManager() override;

    QAbstractItemModel *systemSlotInfoModel() const { return nullptr; }
};

} // namespace Data::System
