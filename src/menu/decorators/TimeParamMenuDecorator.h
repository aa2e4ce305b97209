#pragma once

#include "data/tree/decorator/TimeParamDecorator.h"
#include "menu/decorators/MenuTimeParts.h"
#include "menu/texts/TextsDataPoint.h"

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

// A Time parameter as the menu shows and edits it: its label, the time in the
// operator's short format and its hour and minute.
class TimeParamMenuDecorator : public TimeParamDecorator,
                               public Menu::Texts::TextsDataPoint,
                               public MenuTimeParts<TimeParamMenuDecorator>
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString label READ name NOTIFY nameChanged)
    Q_PROPERTY(QString textValue READ textValue NOTIFY textValueChanged)
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY textValueChanged)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY textValueChanged)
    Q_PROPERTY(QString parentNodeName READ parentNodeName NOTIFY nameChanged)

public:
    TimeParamMenuDecorator(const std::shared_ptr<TimeParam> &decorated, Menu::Locale::LocaleManager *localeManager,
        QObject *parent = nullptr);
    ~TimeParamMenuDecorator() override;

    QString name() const override;
    using MenuTimeParts<TimeParamMenuDecorator>::textValue;
    QString parentNodeName() const;

signals:
    void nameChanged();
    void textValueChanged();
};

} // namespace Data::Tree
