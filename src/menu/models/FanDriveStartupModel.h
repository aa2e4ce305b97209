#pragma once

#include <QAbstractListModel>

namespace Menu::Models {

// The commissioning list of a fan drive's fans, as the fan-drive state owns it. Stand-in until the
// commissioning models are built: it lists nothing and takes the fan manager's list signals in
// empty slots.
class FanDriveStartupModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit FanDriveStartupModel(QObject *parent = nullptr);
    ~FanDriveStartupModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public slots:
    void onFanAppendBegin(int fanIdx);
    void onFanAppendDone();
    void onFanRemoveBegin(int fanIdx);
    void onFanRemoveDone();
    void onFanStatusChanged(int fanIdx);
    void onAllFansRemoveBegin();
    void onAllFansRemoveDone();
};

} // namespace Menu::Models
