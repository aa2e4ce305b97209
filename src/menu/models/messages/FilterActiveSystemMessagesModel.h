#pragma once

#include <QSortFilterProxyModel>

namespace Menu::Models {

class SystemMessagesModel;

// The active messages and the closing page, in the source's order, headed by their type and their
// place among the active messages of that type ("Warning 2/3").
class FilterActiveSystemMessagesModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit FilterActiveSystemMessagesModel(SystemMessagesModel *source);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // The type of a row; one that cannot be read counts as an alarm.
    int typeAt(int row) const;
    QString headerText(int row) const;
};

} // namespace Menu::Models
