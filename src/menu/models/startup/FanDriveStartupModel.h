#pragma once

#include <QAbstractListModel>

namespace Menu::Models {

// The fan-scan page of the commissioning wizard: one row per drive of a fan-drive manager, in the
// manager's order, with its number, connection status, type code and speeds. It keeps no copy of
// the list: a subclass per drive kind answers every call from its manager, whose list signals drive
// the slots below, so the rows stay right as long as the manager signals around each change.
class FanDriveStartupModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        FanNumberRole = Qt::UserRole, // int: row + 1
        FanStatusRole, // QString: translated status
        FanVtNumberRole, // QString: the drive's type code
        FanSpeedRpmRole, // QString: maximum speed and its limit
    };
    enum FanStatus { Query = 0, Connected = 1, Missing = 2, Unknown = 3 };
    Q_ENUM(FanStatus)

    FanDriveStartupModel();
    ~FanDriveStartupModel() override;

    // The number of rows.
    virtual int fanCount() const = 0;
    // One role of one row; called only with 0 <= row < fanCount().
    virtual QVariant fanData(int role, int row) const = 0;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void onFanAppendBegin(int fanIdx);
    void onFanAppendDone();
    void onFanRemoveBegin(int fanIdx);
    void onFanRemoveDone();
    // Every role of that row.
    void onFanStatusChanged(int fanIdx);
    void onAllFansRemoveBegin();
    void onAllFansRemoveDone();

protected:
    // Translated at each call, so a language switch shows at the next read.
    static QString fanStatusText(FanStatus status);
    // "%L1/%L2" without decimals, grouped as the default locale groups digits; "%L1" alone without
    // a second speed.
    static QString fanSpeedText(double first, double second);

private:
    static bool isPresentationRole(int role);
};

} // namespace Menu::Models
