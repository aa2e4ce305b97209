/*
 * Declares the read-only menu view of a Bool process value: four text properties, each served by a
 * getter and refreshed through one of two signals.
 */
#pragma once

#include "data/tree/decorator/BoolProcessDataDecorator.h"
#include "menu/texts/TextsBoolType.h"
#include "menu/texts/TextsDataPoint.h"

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

// A Bool process value as the menu shows it: its label and its value text.
class BoolProcessDataMenuDecorator : public BoolProcessDataDecorator,
                                     public Menu::Texts::TextsDataPoint,
                                     public Menu::Texts::TextsBoolType
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString label READ name NOTIFY nameChanged)
    Q_PROPERTY(QString textValue READ textValue NOTIFY textValueChanged)
    Q_PROPERTY(QString parentNodeName READ parentNodeName NOTIFY nameChanged)

public:
    BoolProcessDataMenuDecorator(const std::shared_ptr<BoolProcessData> &decorated,
        Menu::Locale::LocaleManager *localeManager, QObject *parent = nullptr);
    ~BoolProcessDataMenuDecorator() override;

    // Overrides the decorated name; the label property reads it too, so both stay equal.
    QString name() const override;
    QString textValue() const;
    QString parentNodeName() const;

signals:
    // Must also be emitted when only parentNodeName changes, as that property has no signal of its
    // own.
    void nameChanged();
    void textValueChanged();
};

} // namespace Data::Tree
