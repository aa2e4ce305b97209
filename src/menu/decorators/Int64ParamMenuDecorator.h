#pragma once

#include "data/evt/menutexts/TextsUnitTypeId.h"
#include "data/tree/decorator/Int64ParamDecorator.h"
#include "menu/texts/TextsDataPoint.h"

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

// An Int64 parameter as the menu shows and edits it: content and limits in the unit of the
// selected unit system, converted values rounded to the nearest integer.
class Int64ParamMenuDecorator : public Int64ParamDecorator,
                                public Menu::Texts::TextsDataPoint,
                                public Menu::Texts::TextsUnitTypeId
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString label READ name NOTIFY nameChanged)
    Q_PROPERTY(QString valueLocaleString READ valueLocaleString NOTIFY textValueChanged)
    Q_PROPERTY(QString unitSymbol READ unitSymbol NOTIFY unitChanged)
    Q_PROPERTY(QString textValue READ textValue NOTIFY textValueChanged)
    Q_PROPERTY(QString minValueLocaleString READ minValueLocaleString NOTIFY textValueChanged)
    Q_PROPERTY(QString maxValueLocaleString READ maxValueLocaleString NOTIFY textValueChanged)
    Q_PROPERTY(QString parentNodeName READ parentNodeName NOTIFY nameChanged)
    Q_PROPERTY(int decimals READ decimals CONSTANT)

public:
    // The locale manager must not be null: it decides the display unit.
    Int64ParamMenuDecorator(const std::shared_ptr<Int64Param> &decorated, Menu::Locale::LocaleManager *localeManager,
        QObject *parent = nullptr);
    ~Int64ParamMenuDecorator() override;

    QString name() const override;
    // In the display unit; none for the fan ID that stands for no fan chosen yet.
    ContentType content() const override;
    // A value in the display unit; one equal to the shown value stores nothing.
    DataPointError::Id setContent(const ContentType &content) override;
    long long minValue() const override;
    long long maxValue() const override;

    QString valueLocaleString() const;
    QString unitSymbol() const;
    QString textValue() const;
    QString minValueLocaleString() const;
    QString maxValueLocaleString() const;
    QString parentNodeName() const;
    int decimals() const { return 0; }

signals:
    void textValueChanged();
    void nameChanged();
    void unitChanged();

private:
    long long limitShown(long long limit) const;

    Menu::Locale::LocaleManager *m_localeManager;
};

} // namespace Data::Tree
