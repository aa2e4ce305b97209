#pragma once

#include "data/evt/menutexts/TextsUnitTypeId.h"
#include "data/tree/decorator/Float64ProcessDataDecorator.h"
#include "menu/texts/TextsDataPoint.h"

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

// A Float64 process value as the menu shows it, in the unit of the selected unit system.
class Float64ProcessDataMenuDecorator : public Float64ProcessDataDecorator,
                                        public Menu::Texts::TextsDataPoint,
                                        public Menu::Texts::TextsUnitTypeId
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString label READ name NOTIFY nameChanged)
    Q_PROPERTY(QString textValue READ textValue NOTIFY textValueChanged)
    Q_PROPERTY(QString unitSymbol READ unitSymbol NOTIFY unitChanged)
    Q_PROPERTY(QString valueLocaleString READ valueLocaleString NOTIFY textValueChanged)
    Q_PROPERTY(QString parentNodeName READ parentNodeName NOTIFY nameChanged)

public:
    // The locale manager must not be null: it decides the display unit.
    Float64ProcessDataMenuDecorator(const std::shared_ptr<Float64ProcessData> &decorated,
        Menu::Locale::LocaleManager *localeManager, QObject *parent = nullptr);
    ~Float64ProcessDataMenuDecorator() override;

    QString name() const override;
    // In the display unit.
    ContentType content() const override;
    // A value in the display unit; empty is refused, so the value cannot be cleared from here.
    DataPointError::Id setContent(const ContentType &content) override;

    QString textValue() const;
    QString unitSymbol() const;
    QString valueLocaleString() const;
    QString parentNodeName() const;

signals:
    void nameChanged();
    void textValueChanged();
    void unitChanged();

private:
    Menu::Locale::LocaleManager *m_localeManager;
};

} // namespace Data::Tree
