/*
 * Passes on only the active messages of the source model and numbers their headers. Positions and
 * totals are worked out from the filtered rows at each read, so inactive messages do not count.
 * The numbering relies on alarms standing before warnings in the row order.
 */
#include "menu/models/messages/FilterActiveSystemMessagesModel.h"

#include "menu/models/messages/SystemMessagesModel.h"
#include "util/Logging.h"

#include <QDebug>

namespace Menu::Models {

FilterActiveSystemMessagesModel::FilterActiveSystemMessagesModel(SystemMessagesModel *source)
{
    setSourceModel(source);
    setFilterRole(SystemMessagesModel::IsActiveRole);
    // Rows are filtered again when the source data changes, so messages enter and leave as they
    // turn active or inactive.
    setDynamicSortFilter(true);
}

QVariant FilterActiveSystemMessagesModel::data(const QModelIndex &index, int role) const
{
    if (role == SystemMessagesModel::HeaderTextRole && index.isValid())
        return headerText(index.row());
    return QSortFilterProxyModel::data(index, role);
}

bool FilterActiveSystemMessagesModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (sourceParent.isValid()) {
        qCWarning(logCategoryMenuModelsSystemMessages) << "FilterActive: invalid source parent:" << sourceParent;
        return false;
    }
    const QModelIndex source = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!source.isValid()) {
        qCWarning(logCategoryMenuModelsSystemMessages) << "FilterActive: invalid source index:" << source;
        return false;
    }
    return source.data(SystemMessagesModel::IsActiveRole).toBool();
}

int FilterActiveSystemMessagesModel::typeAt(int row) const
{
    bool ok = false;
    const int type = index(row, 0).data(SystemMessagesModel::TypeIdRole).toInt(&ok);
    // A row whose type cannot be read as a number counts as an alarm.
    return ok ? type : SystemMessageType::AlarmMessage;
}

QString FilterActiveSystemMessagesModel::headerText(int row) const
{
    const int type = typeAt(row);
    const QString text = SystemMessagesModel::typeText(type);
    // A final message carries its text without a counter.
    if (type == SystemMessageType::FinalMessage)
        return text;
    int alarms = 0;
    int warnings = 0;
    for (int other = 0; other < rowCount(); ++other) {
        const int otherType = typeAt(other);
        alarms += otherType == SystemMessageType::AlarmMessage;
        warnings += otherType == SystemMessageType::WarningMessage;
    }
    const bool warning = type == SystemMessageType::WarningMessage;
    // Warnings count from the first row after the alarms. With 2 alarms and 3 warnings, row 3
    // gives 3 - 2 + 1 = 2, so " 2/3"; the alarm in row 1 gets " 2/2".
    const int position = warning ? row - alarms + 1 : row + 1;
    return text + QStringLiteral(" %1/%2").arg(position).arg(warning ? warnings : alarms);
}

} // namespace Menu::Models
