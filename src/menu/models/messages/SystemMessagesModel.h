#pragma once

#include "menu/models/messages/SystemMessageType.h"

#include <QAbstractListModel>
#include <QStringList>

#include <memory>
#include <vector>

namespace Data::Tree {
class BoolProcessData;
class DataPoint;
class Int64Param;
class Node;
} // namespace Data::Tree

namespace Menu::Models {

// Every alarm and warning summary the operator is told about, alarms first, each bound to its
// flag, and last the closing page; a message is active while its flag holds true. The texts are
// translated at each read, and the sensor error then names the inputs whose signal is in alarm,
// the fan failure the fans in failure among those fitted. The head and the names come apart as
// well, for a row that fits the names to its width.
class SystemMessagesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        IsActiveRole = Qt::UserRole,
        TextRole,
        TypeIdRole,
        TypeTextRole,
        HeaderTextRole,
        // The text before its list of names, and the names ("Fan 1", "Fan 2"); none for most.
        ListHeadRole,
        ListNamesRole,
    };

    // Creates the flags (and their nodes) that are missing.
    explicit SystemMessagesModel(const std::shared_ptr<Data::Tree::Node> &rootNode);
    ~SystemMessagesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "Alarm", "Warning" or "End", translated; empty for another value.
    static QString typeText(int type);

private:
    struct Entry
    {
        std::shared_ptr<Data::Tree::BoolProcessData> dataPoint;
        SystemMessageType::Id type;
    };

    void appendMessages(const std::shared_ptr<Data::Tree::Node> &rootNode);
    void onFlagChanged(const Data::Tree::DataPoint *sender);
    // The texts that name their sources read afresh when one of those changes.
    void onNamedSourceChanged();
    void onFanCountChanged();
    void followNamedSources();
    QVariant roleData(const Entry &entry, int row, int role) const;
    // The flag's text, translated, and the names it lists: the sensor error's the inputs in alarm
    // ("Sensor error: AI4"), the fan failure's the fans in failure ("Fan failure: Fan 1, Fan 2").
    QString messageHead(const Data::Tree::DataPoint &dataPoint) const;
    QStringList messageNames(const Data::Tree::DataPoint &dataPoint) const;
    std::vector<std::shared_ptr<Data::Tree::Node>> sensorInputs() const;
    // The fan count, or none while the unit has no fans node.
    std::shared_ptr<Data::Tree::Int64Param> fanCount() const;
    std::vector<std::shared_ptr<Data::Tree::Node>> fans() const;
    QStringList sensorsInAlarm() const;
    QStringList fansInFailure() const;

    std::shared_ptr<Data::Tree::Node> m_rootNode;
    std::vector<Entry> m_entries;
};

} // namespace Menu::Models
