/*
 * Turns string process data into menu texts, with the getters reading the wrapped data point at
 * each call and keeping nothing themselves.
 */
#include "menu/decorators/StringProcessDataMenuDecorator.h"

#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

namespace Data::Tree {

StringProcessDataMenuDecorator::StringProcessDataMenuDecorator(const std::shared_ptr<StringProcessData> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : StringProcessDataDecorator(decorated, parent)
{
    MenuDecoratorSignals::connectTexts(this, localeManager);
}

StringProcessDataMenuDecorator::~StringProcessDataMenuDecorator() = default;

QString StringProcessDataMenuDecorator::name() const
{
    // The qualified call reaches the base class; a plain name() is virtual and would come back
    // here.
    return MenuDecoratorValues::label(*this, *this, [this] { return StringProcessDataDecorator::name(); });
}

QString StringProcessDataMenuDecorator::textValue() const
{
    // Read once, so that the test and the returned string use the same content.
    const auto value = content();
    return value ? *value : noValueText();
}

QString StringProcessDataMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

} // namespace Data::Tree
