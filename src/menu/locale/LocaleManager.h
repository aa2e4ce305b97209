#pragma once

#include "data/enum/Language.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <memory>

class QTranslator;

namespace Data::Tree {
class EnumParam;
class EnumParamMenuDecorator;
} // namespace Data::Tree

namespace Menu::Locale {

// Language and unit system of the user interface, both parameters of Server/Locale. A write of
// the language makes its locale the default and installs its catalogue; QML and every text
// lookup follow through languageChanged.
class LocaleManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(Menu::Locale::LocaleManager *pointer READ pointer CONSTANT)
    Q_PROPERTY(QObject *languageParamDecorator READ languageParamDecorator CONSTANT)
    // Appended by QML to translated texts, so that their bindings run again on a language change.
    Q_PROPERTY(QString emptyString READ emptyString NOTIFY languageChanged)

public:
    explicit LocaleManager(std::shared_ptr<Data::Tree::Node> node);
    ~LocaleManager() override;

    LocaleManager *pointer() { return this; }
    // The menu decorator of the language parameter, kept by the manager (never by QML); null
    // without the parameter.
    QObject *languageParamDecorator() const;
    QString emptyString() const { return {}; }
    // False also when the unit system is empty or missing.
    bool isIpUnitSystem() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void setLanguage(Data::Enum::Language::Id lang);
    void setLanguageBySender();
    void setDefaultLanguage();

signals:
    // Emitted for every language-change event, so several times per switch.
    void languageChanged();
    void unitSystemChanged();

private:
    void installTranslation();

    QPointer<QTranslator> m_translator;
    std::shared_ptr<Data::Tree::EnumParam> m_languageParam;
    std::shared_ptr<Data::Tree::EnumParam> m_unitSystemParam;
    Data::Tree::EnumParamMenuDecorator *m_languageParamDecorator = nullptr;
    // Locale name per language option; generated from tables/texts.
    static const std::map<Data::Enum::Language::Id, QString> m_locales;
};

} // namespace Menu::Locale
