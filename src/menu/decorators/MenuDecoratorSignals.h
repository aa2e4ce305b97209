#pragma once

#include "menu/locale/LocaleManager.h"

#include <QObject>

namespace Data::Tree {

// The change connections of the menu decorators: a decorated data point's change and the locale
// manager's language and unit-system changes relayed to the decorator's own signals, in the order
// given. A null manager leaves its connections unmade.
class MenuDecoratorSignals
{
public:
    // contentChanged (as repeated by the decorator base) to textValueChanged.
    template<typename Decorator>
    static void onContent(Decorator *decorator)
    {
        QObject::connect(decorator, &Decorator::contentChanged, decorator, &Decorator::textValueChanged);
    }

    template<typename Decorator, typename... Signals>
    static void onLanguage(Decorator *decorator, Menu::Locale::LocaleManager *localeManager, Signals... relayed)
    {
        relay(&Menu::Locale::LocaleManager::languageChanged, decorator, localeManager, relayed...);
    }

    template<typename Decorator, typename... Signals>
    static void onUnitSystem(Decorator *decorator, Menu::Locale::LocaleManager *localeManager, Signals... relayed)
    {
        relay(&Menu::Locale::LocaleManager::unitSystemChanged, decorator, localeManager, relayed...);
    }

    // The texts of a decorator whose value text follows content and language alike.
    template<typename Decorator>
    static void connectTexts(Decorator *decorator, Menu::Locale::LocaleManager *localeManager)
    {
        onContent(decorator);
        onLanguage(decorator, localeManager, &Decorator::nameChanged, &Decorator::textValueChanged);
    }

private:
    template<typename Source, typename Decorator, typename... Signals>
    static void relay(Source source, Decorator *decorator, Menu::Locale::LocaleManager *localeManager,
        Signals... relayed)
    {
        if (!localeManager)
            return;
        (QObject::connect(localeManager, source, decorator, relayed), ...);
    }
};

} // namespace Data::Tree
