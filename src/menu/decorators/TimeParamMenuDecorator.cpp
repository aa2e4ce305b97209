/*
 * Supplies the label texts of a time parameter, while its time text, hour and minute come from the
 * MenuTimeParts base, which calls back into this class for the content.
 */
#include "menu/decorators/TimeParamMenuDecorator.h"

#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

namespace Data::Tree {

TimeParamMenuDecorator::TimeParamMenuDecorator(const std::shared_ptr<TimeParam> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : TimeParamDecorator(decorated, parent)
{
    MenuDecoratorSignals::connectTexts(this, localeManager);
}

TimeParamMenuDecorator::~TimeParamMenuDecorator() = default;

QString TimeParamMenuDecorator::name() const
{
    // The base class is named so that the call does not return to this override.
    return MenuDecoratorValues::label(*this, *this, [this] { return TimeParamDecorator::name(); });
}

QString TimeParamMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

} // namespace Data::Tree
