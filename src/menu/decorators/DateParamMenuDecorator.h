#pragma once

#include "data/tree/decorator/DateParamDecorator.h"
#include "menu/decorators/MenuDateParts.h"
#include "menu/texts/TextsDataPoint.h"

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

// A Date parameter as the menu shows and edits it: its label, the date in the
// operator's short format and its day, month and year.
class DateParamMenuDecorator : public DateParamDecorator,
                               public Menu::Texts::TextsDataPoint,
                               public MenuDateParts<DateParamMenuDecorator>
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
    DateParamMenuDecorator(const std::shared_ptr<DateParam> &decorated, Menu::Locale::LocaleManager *localeManager,
        QObject *parent = nullptr);
    ~DateParamMenuDecorator() override;

    QString name() const override;
    using MenuDateParts<DateParamMenuDecorator>::textValue;
    QString parentNodeName() const;

signals:
    void nameChanged();
    void textValueChanged();
};

} // namespace Data::Tree
