/*
 * Declares an Enum process value for display only: no property can be written, and the wording
 * comes from the two text bases while the decorator provides the value.
 */
#pragma once

#include "data/evt/menutexts/TextsEnumType.h"
#include "data/tree/decorator/EnumProcessDataDecorator.h"
#include "menu/texts/TextsDataPoint.h"

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

// An Enum process value as the menu shows it: its label and its value text.
class EnumProcessDataMenuDecorator : public EnumProcessDataDecorator,
                                     public Menu::Texts::TextsDataPoint,
                                     public Menu::Texts::TextsEnumType
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString label READ name NOTIFY nameChanged)
    Q_PROPERTY(QString textValue READ textValue NOTIFY textValueChanged)
    Q_PROPERTY(QString parentNodeName READ parentNodeName NOTIFY nameChanged)

public:
    EnumProcessDataMenuDecorator(const std::shared_ptr<EnumProcessData> &decorated,
        Menu::Locale::LocaleManager *localeManager, QObject *parent = nullptr);
    ~EnumProcessDataMenuDecorator() override;

    // Read by the name and label properties alike.
    QString name() const override;
    QString textValue() const;
    QString parentNodeName() const;

signals:
    // Notifies textValue alone; the three other properties depend on nameChanged.
    void textValueChanged();
    void nameChanged();
};

} // namespace Data::Tree
