#pragma once

#include "menu/models/tree/MenuElement.h"

#include <QObject>
#include <QVariantMap>

#include <memory>

namespace Menu::Locale {
class LocaleManager;
}

namespace Menu::Models {

// One menu entry as a QML row or editor shows it: for a data point its menu decorator, which gives
// the translated label and the value text and takes new content; for a sub-menu the title of its
// level. A language switch announces a new name, since titles and labels are translated when read.
class MenuElementModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(Menu::Models::MenuElement element READ element NOTIFY localeElementChanged)
    Q_PROPERTY(QObject *decorator READ decorator NOTIFY localeElementChanged)
    Q_PROPERTY(QVariantMap localeElement READ localeElement WRITE setLocaleElement NOTIFY localeElementChanged)

public:
    explicit MenuElementModel(QObject *parent = nullptr);
    MenuElementModel(Menu::Locale::LocaleManager *localeManager, const MenuElement &element);
    ~MenuElementModel() override;

    QString name() const;
    MenuElement element() const { return m_element; }
    QObject *decorator() const;
    QVariantMap localeElement() const;
    void setLocaleElement(const QVariantMap &localeElement);

    void setLocaleManager(Menu::Locale::LocaleManager *localeManager);
    void setElement(const MenuElement &element);

signals:
    void nameChanged();
    void localeElementChanged();

private:
    MenuElement m_element;
    Menu::Locale::LocaleManager *m_localeManager = nullptr;
    std::unique_ptr<QObject> m_decorator;
};

} // namespace Menu::Models
