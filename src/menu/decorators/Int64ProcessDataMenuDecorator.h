#pragma once

#include "data/evt/menutexts/TextsUnitTypeId.h"
#include "data/tree/decorator/Int64ProcessDataDecorator.h"
#include "menu/texts/TextsDataPoint.h"

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

// An Int64 process value as the menu shows it, in the unit of the selected unit system; the
// remaining and elapsed times of timers read as two parts ("1 d 1 h").
class Int64ProcessDataMenuDecorator : public Int64ProcessDataDecorator,
                                      public Menu::Texts::TextsDataPoint,
                                      public Menu::Texts::TextsUnitTypeId
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString label READ name NOTIFY nameChanged)
    Q_PROPERTY(QString valueLocaleString READ valueLocaleString NOTIFY textValueChanged)
    Q_PROPERTY(QString unitSymbol READ unitSymbol NOTIFY unitChanged)
    Q_PROPERTY(QString textValue READ textValue NOTIFY textValueChanged)
    Q_PROPERTY(QString parentNodeName READ parentNodeName NOTIFY nameChanged)
    Q_PROPERTY(int decimals READ decimals CONSTANT)

public:
    // The locale manager must not be null: it decides the display unit.
    Int64ProcessDataMenuDecorator(const std::shared_ptr<Int64ProcessData> &decorated,
        Menu::Locale::LocaleManager *localeManager, QObject *parent = nullptr);
    ~Int64ProcessDataMenuDecorator() override;

    QString name() const override;
    // In the display unit.
    ContentType content() const override;
    // A value in the display unit; empty is refused, so the value cannot be cleared from here.
    DataPointError::Id setContent(const ContentType &content) override;

    QString valueLocaleString() const;
    QString unitSymbol() const;
    QString textValue() const;
    QString parentNodeName() const;
    int decimals() const { return 0; }

signals:
    void textValueChanged();
    void nameChanged();
    void unitChanged();

private:
    bool isDuration() const;
    QString durationText(long long value) const;

    Menu::Locale::LocaleManager *m_localeManager;
};

} // namespace Data::Tree
