/*
 * Supplies label, value text and parent node name of an Enum process value, computed on request
 * through the shared MenuDecoratorValues helpers.
 */
#include "menu/decorators/EnumProcessDataMenuDecorator.h"

#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

namespace Data::Tree {

EnumProcessDataMenuDecorator::EnumProcessDataMenuDecorator(const std::shared_ptr<EnumProcessData> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : EnumProcessDataDecorator(decorated, parent)
{
    MenuDecoratorSignals::connectTexts(this, localeManager);
}

EnumProcessDataMenuDecorator::~EnumProcessDataMenuDecorator() = default;

QString EnumProcessDataMenuDecorator::name() const
{
    // The lambda offers the decorated name to label(); the base prefix avoids an endless call of
    // this override.
    return MenuDecoratorValues::label(*this, *this, [this] { return EnumProcessDataDecorator::name(); });
}

QString EnumProcessDataMenuDecorator::textValue() const
{
    return MenuDecoratorValues::enumText(*this, *this, *this);
}

QString EnumProcessDataMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

} // namespace Data::Tree
