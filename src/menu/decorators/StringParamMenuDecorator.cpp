/*
 * Turns a string parameter into menu texts. The constructor passes the object to connectTexts for
 * its signals, and the getters work out their text at each call, so no copy can go stale.
 */
#include "menu/decorators/StringParamMenuDecorator.h"

#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

namespace Data::Tree {

StringParamMenuDecorator::StringParamMenuDecorator(const std::shared_ptr<StringParam> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : StringParamDecorator(decorated, parent)
{
    MenuDecoratorSignals::connectTexts(this, localeManager);
}

StringParamMenuDecorator::~StringParamMenuDecorator() = default;

QString StringParamMenuDecorator::name() const
{
    return MenuDecoratorValues::label(*this, *this, [this] { return StringParamDecorator::name(); });
}

QString StringParamMenuDecorator::textValue() const
{
    // Only missing content gives the "no value" text; an empty string that is held is returned as
    // it is.
    const auto value = content();
    return value ? *value : noValueText();
}

QString StringParamMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

} // namespace Data::Tree
