/*
 * Exposes a string parameter to QML through read-only properties, so a view can show the text but
 * not edit it through them.
 */
#pragma once

#include "data/tree/decorator/StringParamDecorator.h"
#include "menu/texts/TextsDataPoint.h"

namespace Menu::Locale {
class LocaleManager;
}

namespace Data::Tree {

// A String parameter as the menu shows it: its label and the string itself.
class StringParamMenuDecorator : public StringParamDecorator, public Menu::Texts::TextsDataPoint
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString label READ name NOTIFY nameChanged)
    Q_PROPERTY(QString textValue READ textValue NOTIFY textValueChanged)
    Q_PROPERTY(QString parentNodeName READ parentNodeName NOTIFY nameChanged)

public:
    StringParamMenuDecorator(const std::shared_ptr<StringParam> &decorated, Menu::Locale::LocaleManager *localeManager,
        QObject *parent = nullptr);
    ~StringParamMenuDecorator() override;

    // Serves both the name and the label property, so the two cannot differ.
    QString name() const override;
    QString textValue() const;
    QString parentNodeName() const;

signals:
    // Also announces parentNodeName, which has no signal of its own; a change of that label must
    // emit this one.
    void nameChanged();
    void textValueChanged();
};

} // namespace Data::Tree
