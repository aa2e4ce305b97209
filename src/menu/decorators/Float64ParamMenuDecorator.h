#pragma once

#include "data/evt/menutexts/TextsUnitTypeId.h"
#include "data/tree/decorator/Float64ParamDecorator.h"
#include "menu/texts/TextsDataPoint.h"

#include <QVariant>

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

// A Float64 parameter as the menu shows and edits it: content and limits in the unit of the
// selected unit system, number strings in the operator's locale, and the stored value in the
// parameter's own unit.
class Float64ParamMenuDecorator : public Float64ParamDecorator,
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
    Q_PROPERTY(QString textValueParamClassUnit READ textValueParamClassUnit NOTIFY textValueChanged)
    Q_PROPERTY(QVariant contentParamClassUnit READ contentParamClassUnit WRITE setContentParamClassUnit NOTIFY
            textValueChanged)

public:
    // The locale manager must not be null: it decides the display unit.
    Float64ParamMenuDecorator(const std::shared_ptr<Float64Param> &decorated,
        Menu::Locale::LocaleManager *localeManager, QObject *parent = nullptr);
    ~Float64ParamMenuDecorator() override;

    QString name() const override;
    // In the display unit.
    ContentType content() const override;
    // A value in the display unit; one equal to the shown value stores nothing.
    DataPointError::Id setContent(const ContentType &content) override;
    double minValue() const override;
    double maxValue() const override;

    QString valueLocaleString() const;
    QString unitSymbol() const;
    QString textValue() const;
    QString minValueLocaleString() const;
    QString maxValueLocaleString() const;
    QString parentNodeName() const;
    QString textValueParamClassUnit() const;
    // The stored content in the parameter's own unit; a null pointer without content.
    QVariant contentParamClassUnit() const;
    // Unconverted; a refused write is dropped.
    void setContentParamClassUnit(const QVariant &content);

signals:
    void textValueChanged();
    void nameChanged();
    void unitChanged();

private:
    double limitShown(double limit) const;
    // The rated motor frequency beside a rated fan speed on the commissioning's fan page; null for
    // every other parameter.
    std::shared_ptr<Float64Param> ratedMotorFrequency() const;

    Menu::Locale::LocaleManager *m_localeManager;
};

} // namespace Data::Tree
