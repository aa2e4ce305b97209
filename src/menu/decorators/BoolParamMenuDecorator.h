/*
 * Joins a parameter decorator with two text lookups: the decorated parameter supplies the value,
 * the text bases its wording, and two change signals make bound views read the properties again.
 */
#pragma once

#include "data/tree/decorator/BoolParamDecorator.h"
#include "menu/decorators/BoolTypeModel.h"
#include "menu/texts/TextsBoolType.h"
#include "menu/texts/TextsDataPoint.h"

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

// A Bool parameter as the menu shows and edits it: its label, its value text and the list of
// the two values.
class BoolParamMenuDecorator : public BoolParamDecorator,
                               public Menu::Texts::TextsDataPoint,
                               public Menu::Texts::TextsBoolType
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString label READ name NOTIFY nameChanged)
    Q_PROPERTY(QString textValue READ textValue NOTIFY textValueChanged)
    Q_PROPERTY(QString parentNodeName READ parentNodeName NOTIFY nameChanged)
    Q_PROPERTY(Data::Tree::BoolTypeModel *model READ model CONSTANT)

public:
    BoolParamMenuDecorator(const std::shared_ptr<BoolParam> &decorated, Menu::Locale::LocaleManager *localeManager,
        QObject *parent = nullptr);
    ~BoolParamMenuDecorator() override;

    QString name() const override;
    QString textValue() const;
    QString parentNodeName() const;
    BoolTypeModel *model() const { return m_model; }

signals:
    // Covers name, label and parentNodeName, which all notify through this one signal.
    void nameChanged();
    void textValueChanged();

private:
    // Set once in the constructor and deleted in the destructor, so the pointer handed out by
    // model() ends with the decorator.
    BoolTypeModel *m_model;
};

} // namespace Data::Tree
