/*
 * Combines three bases: the decorator brings the date, TextsDataPoint the menu texts, and
 * MenuDateParts, which takes this class as its template argument, the date text and its parts.
 * Bindings to the properties are refreshed through two signals.
 */
#pragma once

#include "data/tree/decorator/DateProcessDataDecorator.h"
#include "menu/decorators/MenuDateParts.h"
#include "menu/texts/TextsDataPoint.h"

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

// A Date process value as the menu shows it: its label, the date in the operator's
// short format and its day, month and year.
class DateProcessDataMenuDecorator : public DateProcessDataDecorator,
                                     public Menu::Texts::TextsDataPoint,
                                     public MenuDateParts<DateProcessDataMenuDecorator>
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString label READ name NOTIFY nameChanged)
    Q_PROPERTY(QString textValue READ textValue NOTIFY textValueChanged)
    Q_PROPERTY(int day READ day WRITE setDay NOTIFY textValueChanged)
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY textValueChanged)
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY textValueChanged)
    Q_PROPERTY(QString parentNodeName READ parentNodeName NOTIFY nameChanged)

public:
    DateProcessDataMenuDecorator(const std::shared_ptr<DateProcessData> &decorated,
        Menu::Locale::LocaleManager *localeManager, QObject *parent = nullptr);
    ~DateProcessDataMenuDecorator() override;

    // Backs both name and label, so the two properties cannot differ.
    QString name() const override;
    using MenuDateParts<DateProcessDataMenuDecorator>::textValue;
    QString parentNodeName() const;

signals:
    // Shared by textValue, day, month and year: one emission refreshes all four.
    void textValueChanged();
    // Shared by name, label and parentNodeName.
    void nameChanged();
};

} // namespace Data::Tree
