/*
 * Supplies the label and parent node name of a Date process value and hooks up its text signals;
 * the date text itself comes from the MenuDateParts base.
 */
#include "menu/decorators/DateProcessDataMenuDecorator.h"

#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

namespace Data::Tree {

DateProcessDataMenuDecorator::DateProcessDataMenuDecorator(const std::shared_ptr<DateProcessData> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : DateProcessDataDecorator(decorated, parent)
{
    MenuDecoratorSignals::connectTexts(this, localeManager);
}

DateProcessDataMenuDecorator::~DateProcessDataMenuDecorator() = default;

QString DateProcessDataMenuDecorator::name() const
{
    // Calls the base explicitly, since an unqualified name() would recurse into this function.
    return MenuDecoratorValues::label(*this, *this, [this] { return DateProcessDataDecorator::name(); });
}

QString DateProcessDataMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

} // namespace Data::Tree
