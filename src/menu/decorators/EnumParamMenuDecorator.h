#pragma once

#include "data/evt/menutexts/TextsEnumType.h"
#include "data/tree/decorator/EnumParamDecorator.h"
#include "menu/decorators/EnumDataPointModel.h"
#include "menu/texts/TextsDataPoint.h"

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

// An Enum parameter as the menu shows and edits it: its label, its value text and the list of
// the values the unit allows.
class EnumParamMenuDecorator : public EnumParamDecorator,
                               public Menu::Texts::TextsDataPoint,
                               public Menu::Texts::TextsEnumType
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString label READ name NOTIFY nameChanged)
    Q_PROPERTY(QString textValue READ textValue NOTIFY textValueChanged)
    Q_PROPERTY(Data::Tree::EnumDataPointModel *model READ model CONSTANT)
    Q_PROPERTY(QString parentNodeName READ parentNodeName NOTIFY nameChanged)

public:
    EnumParamMenuDecorator(const std::shared_ptr<EnumParam> &decorated, Menu::Locale::LocaleManager *localeManager,
        QObject *parent = nullptr);
    ~EnumParamMenuDecorator() override;

    QString name() const override;
    QString textValue() const;
    QString parentNodeName() const;
    EnumDataPointModel *model() const { return m_model; }

signals:
    void textValueChanged();
    void nameChanged();

private:
    EnumDataPointModel *m_model;
};

} // namespace Data::Tree
