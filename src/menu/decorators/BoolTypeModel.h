#pragma once

#include "data/tree/ParamClass.h"
#include "menu/texts/TextsBoolType.h"

#include <QAbstractListModel>

namespace Data::Tree {

// The two values of a Bool parameter for the menu's editor: row 0 false, row 1 true, each with
// the text of its parameter class.
class BoolTypeModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { ValueRole = Qt::UserRole, NameRole };
    Q_ENUM(Roles)

    explicit BoolTypeModel(ParamClass::Id paramClassId, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE int valueRole() const { return ValueRole; }

public slots:
    // The texts are looked up at every read: views re-read the names.
    void onLanguageChanged();

private:
    Menu::Texts::TextsBoolType m_texts;
    ParamClass::Id m_paramClassId;
};

} // namespace Data::Tree
