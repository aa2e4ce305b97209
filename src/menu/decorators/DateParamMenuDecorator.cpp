/*
 * Gives a Date parameter its menu label and parent node name; the date text and its parts come
 * from the MenuDateParts base.
 */
#include "menu/decorators/DateParamMenuDecorator.h"

#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

namespace Data::Tree {

DateParamMenuDecorator::DateParamMenuDecorator(const std::shared_ptr<DateParam> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : DateParamDecorator(decorated, parent)
{
    MenuDecoratorSignals::connectTexts(this, localeManager);
}

DateParamMenuDecorator::~DateParamMenuDecorator() = default;

QString DateParamMenuDecorator::name() const
{
    // The base name goes in as a callable; naming the base class keeps it from re-entering this
    // override.
    return MenuDecoratorValues::label(*this, *this, [this] { return DateParamDecorator::name(); });
}

QString DateParamMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

} // namespace Data::Tree
