#pragma once

#include "data/evt/menutexts/TextsEnumType.h"

#include <QAbstractListModel>
#include <QHash>

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

class EnumType;

// The values of an enum type in ascending sub-index order, with their translated texts.
class EnumTypeModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { ValueRole = Qt::UserRole + 1, NameRole };
    Q_ENUM(Roles)

    // Without an enum type the list is empty.
    EnumTypeModel(const EnumType *enumType, Menu::Locale::LocaleManager *localeManager, QObject *parent = nullptr);
    explicit EnumTypeModel(const EnumType *enumType, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const EnumType *m_enumType;
    Menu::Texts::TextsEnumType m_texts;
    QHash<int, QByteArray> m_roleNames;
};

} // namespace Data::Tree
