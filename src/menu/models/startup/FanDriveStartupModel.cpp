#include "menu/models/startup/FanDriveStartupModel.h"

namespace Menu::Models {

FanDriveStartupModel::FanDriveStartupModel() = default;

FanDriveStartupModel::~FanDriveStartupModel() = default;

int FanDriveStartupModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : fanCount();
}

// The views' presentation roles get no value: an empty text there is not a size, font or colour,
// and views would misread it. Every other role the page does not know reads as an empty text.
QVariant FanDriveStartupModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= fanCount() || isPresentationRole(role))
        return {};
    return fanData(role, index.row());
}

bool FanDriveStartupModel::isPresentationRole(int role)
{
    switch (role) {
    case Qt::DecorationRole:
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::CheckStateRole:
    case Qt::SizeHintRole:
        return true;
    default:
        return false;
    }
}

// The page only shows the rows; nothing is picked from it.
Qt::ItemFlags FanDriveStartupModel::flags(const QModelIndex &) const
{
    return Qt::NoItemFlags;
}

QHash<int, QByteArray> FanDriveStartupModel::roleNames() const
{
    static const QHash<int, QByteArray> names { { FanNumberRole, QByteArrayLiteral("fanNumber") },
        { FanStatusRole, QByteArrayLiteral("fanStatus") }, { FanVtNumberRole, QByteArrayLiteral("fanVtNumber") },
        { FanSpeedRpmRole, QByteArrayLiteral("fanSpeedRpm") } };
    return names;
}

void FanDriveStartupModel::onFanAppendBegin(int fanIdx)
{
    beginInsertRows(QModelIndex(), fanIdx, fanIdx);
}

void FanDriveStartupModel::onFanAppendDone()
{
    endInsertRows();
}

void FanDriveStartupModel::onFanRemoveBegin(int fanIdx)
{
    beginRemoveRows(QModelIndex(), fanIdx, fanIdx);
}

void FanDriveStartupModel::onFanRemoveDone()
{
    endRemoveRows();
}

void FanDriveStartupModel::onFanStatusChanged(int fanIdx)
{
    const QModelIndex changed = index(fanIdx, 0);
    emit dataChanged(changed, changed, {});
}

void FanDriveStartupModel::onAllFansRemoveBegin()
{
    beginResetModel();
}

void FanDriveStartupModel::onAllFansRemoveDone()
{
    endResetModel();
}

QString FanDriveStartupModel::fanStatusText(FanStatus status)
{
    switch (status) {
    case Query:
        return tr("Query");
    case Connected:
        return tr("Connected");
    case Missing:
        return tr("Missing");
    default:
        return tr("Unknown");
    }
}

QString FanDriveStartupModel::fanSpeedText(double first, double second)
{
    // A fan that reports no second speed shows none, not "/0".
    const QString text = QStringLiteral("%L1").arg(first, 0, 'f', 0, QLatin1Char(' '));
    return second > 0 ? text + QStringLiteral("/%L1").arg(second, 0, 'f', 0, QLatin1Char(' ')) : text;
}

} // namespace Menu::Models
