/*
 * Keeps the default QLocale and the installed translator in step with the language parameter. A
 * content change runs through setLanguageBySender and setLanguage to installTranslation; Qt then
 * sends a LanguageChange event, which eventFilter turns into languageChanged. Changes of the unit
 * system are only passed on as unitSystemChanged.
 */
#include "menu/locale/LocaleManager.h"

#include "data/enum/UnitSystem.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "menu/decorators/EnumParamMenuDecorator.h"
#include "util/Logging.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

namespace Menu::Locale {

LocaleManager::LocaleManager(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
    , m_translator(new QTranslator(QCoreApplication::instance()))
{
    using Data::Tree::ParamClass;
    // The constructor argument has been moved from and hides the member function of the same name,
    // hence the qualified call.
    if (const auto locale = TreeProcessor::node()) {
        m_languageParam = locale->dataPoint<Data::Tree::EnumParam>(ParamClass::Language);
        m_unitSystemParam = locale->dataPoint<Data::Tree::EnumParam>(ParamClass::UnitSystem);
    }
    if (m_languageParam)
        m_languageParamDecorator = new Data::Tree::EnumParamMenuDecorator(m_languageParam, this, this);
    qCInfo(logCategoryMenuLocale) << "Language initialized with" << m_languageParam;
    // Installed before the first setLanguage below, so that the event of the first translation is
    // seen as well.
    if (auto *application = QCoreApplication::instance())
        application->installEventFilter(this);
    if (m_languageParam) {
        if (const auto language = m_languageParam->content())
            setLanguage(Data::Enum::Language::Id(*language));
        connect(m_languageParam.get(), &Data::Tree::EnumParam::contentChanged, this,
            &LocaleManager::setLanguageBySender);
    }
    if (m_unitSystemParam) {
        connect(m_unitSystemParam.get(), &Data::Tree::EnumParam::contentChanged, this,
            &LocaleManager::unitSystemChanged);
    }
    connect(this, &LocaleManager::languageChanged, this, [this] {
        qCDebug(logCategoryMenuLocale) << metaObject()->className() << "Changing language:" << QLocale().name();
    });
    connect(this, &LocaleManager::unitSystemChanged, this, [this] {
        qCDebug(logCategoryMenuLocale) << "Changing system of units:"
                                       << (m_unitSystemParam ? m_unitSystemParam->name() : QString());
    });
}

LocaleManager::~LocaleManager()
{
    // Deleted here, while this object is still whole, and not later by the QObject base as one of
    // its children.
    delete m_languageParamDecorator;
    // Deleting the translator also removes it from the application.
    delete m_translator.data();
}

QObject *LocaleManager::languageParamDecorator() const
{
    // Keeps the QML engine from ever collecting an object that the destructor deletes.
    if (m_languageParamDecorator)
        QQmlEngine::setObjectOwnership(m_languageParamDecorator, QQmlEngine::CppOwnership);
    return m_languageParamDecorator;
}

// False without the parameter or without content, so the IP system applies only when it is
// explicitly set.
bool LocaleManager::isIpUnitSystem() const
{
    return m_unitSystemParam && m_unitSystemParam->content() == int(Data::Enum::UnitSystem::IpUnits);
}

// The default locale must be set first, because installTranslation reads it back to choose the
// catalogue.
void LocaleManager::setLanguage(Data::Enum::Language::Id lang)
{
    const auto found = m_locales.find(lang);
    // An unknown language gets the "C" locale, for which no catalogue exists.
    QLocale::setDefault(QLocale(found == m_locales.end() ? QString() : found->second));
    installTranslation();
}

// Works only as a slot, since sender() is null in a direct call. Missing content leaves the
// current language in place.
void LocaleManager::setLanguageBySender()
{
    const auto *param = qobject_cast<Data::Tree::EnumParam *>(sender());
    if (!param)
        return;
    if (const auto language = param->content())
        setLanguage(Data::Enum::Language::Id(*language));
}

void LocaleManager::setDefaultLanguage()
{
    setLanguage(Data::Enum::Language::English);
}

void LocaleManager::installTranslation()
{
    auto *application = QCoreApplication::instance();
    if (!application || !m_translator)
        return;
    // Removing an installed translator sends a LanguageChange event of its own, so one switch can
    // emit languageChanged more than once.
    if (application->removeTranslator(m_translator))
        qCDebug(logCategoryMenuLocale) << "Previous translation removed";
    const QLocale locale;
    const QString name = locale.name();
    const QString language = locale.nativeLanguageName();
    const QString translation = QStringLiteral("Translation");
    // Qt tries longer locale names before shorter ones, for example a file ending in _de_DE before
    // one ending in _de. After a failed load the translator is empty and installTranslator refuses
    // it, so the source texts show.
    if (!m_translator->load(locale, QStringLiteral("tavo"), QStringLiteral("_"), QStringLiteral(":/i18n/translations")))
        qCDebug(logCategoryMenuLocale) << translation << name << language << QStringLiteral("not found");
    if (m_translator->isEmpty())
        qCDebug(logCategoryMenuLocale) << "Translation is empty";
    if (application->installTranslator(m_translator))
        qCDebug(logCategoryMenuLocale) << translation << name << language << QStringLiteral("installed");
    else
        qCWarning(logCategoryMenuLocale) << translation << name << language << QStringLiteral("not available");
}

bool LocaleManager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::LanguageChange)
        return QObject::eventFilter(watched, event);
    qCDebug(logCategoryMenuLocale) << metaObject()->className() << "Processing languageChanged event from" << watched
                                   << watched->metaObject()->className() << "accepted =" << event->isAccepted();
    emit languageChanged();
    // The event is only observed; returning false lets it go on to its receiver.
    return false;
}

} // namespace Menu::Locale
