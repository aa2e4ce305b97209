/*
 * Builds the label and value text of a Bool process value on demand; this class caches nothing, so
 * textValue() follows the current content.
 */
#include "menu/decorators/BoolProcessDataMenuDecorator.h"

#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

namespace Data::Tree {

BoolProcessDataMenuDecorator::BoolProcessDataMenuDecorator(const std::shared_ptr<BoolProcessData> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : BoolProcessDataDecorator(decorated, parent)
{
    MenuDecoratorSignals::connectTexts(this, localeManager);
}

BoolProcessDataMenuDecorator::~BoolProcessDataMenuDecorator() = default;

QString BoolProcessDataMenuDecorator::name() const
{
    // The qualified call runs the base version; a plain name() would come back to this override.
    return MenuDecoratorValues::label(*this, *this, [this] { return BoolProcessDataDecorator::name(); });
}

QString BoolProcessDataMenuDecorator::textValue() const
{
    // An empty optional means no value; a stored false is a value and gets its own text.
    const auto value = content();
    return value ? getText(paramClassId(), *value) : noValueText();
}

QString BoolProcessDataMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

} // namespace Data::Tree
