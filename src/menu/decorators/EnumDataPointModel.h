#pragma once

#include <QSortFilterProxyModel>
#include <QVariant>

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

class EnumDataPoint;
class EnumTypeModel;

// The values an Enum parameter may be given in the menu: those of its enum type, less the fan
// drive types that the unit's system variant and device type cannot drive. The security levels
// are listed by their strength; other values in the order of their type.
class EnumDataPointModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The data point must outlive the model.
    EnumDataPointModel(EnumDataPoint *dataPoint, Menu::Locale::LocaleManager *localeManager, QObject *parent = nullptr);
    ~EnumDataPointModel() override;

    bool isSelectable(int subidx) const;
    // The row holding the value, or an invalid variant.
    Q_INVOKABLE QVariant findRow(const QVariant &value) const;
    // The first row of a model whose role holds the value, or an invalid variant.
    static QVariant findRow(const QAbstractItemModel &model, int role, const QVariant &value);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool isFanDriveTypeSelectable(int fanDriveType) const;
    int listPosition(const QModelIndex &sourceIndex) const;

    EnumDataPoint *m_dataPoint;
    EnumTypeModel *m_sourceModel;
};

} // namespace Data::Tree

Q_DECLARE_METATYPE(Data::Tree::EnumDataPointModel *)
