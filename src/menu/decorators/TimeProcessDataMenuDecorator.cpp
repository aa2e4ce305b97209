/*
 * Supplies the label and the parent node's label for time process data, both worked out at each
 * call from the wrapped data point.
 */
#include "menu/decorators/TimeProcessDataMenuDecorator.h"

#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

namespace Data::Tree {

TimeProcessDataMenuDecorator::TimeProcessDataMenuDecorator(const std::shared_ptr<TimeProcessData> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : TimeProcessDataDecorator(decorated, parent)
{
    MenuDecoratorSignals::connectTexts(this, localeManager);
}

TimeProcessDataMenuDecorator::~TimeProcessDataMenuDecorator() = default;

// label() may call the lambda for the forwarded name, so the lambda names the base class to bypass
// this override.
QString TimeProcessDataMenuDecorator::name() const
{
    return MenuDecoratorValues::label(*this, *this, [this] { return TimeProcessDataDecorator::name(); });
}

QString TimeProcessDataMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

} // namespace Data::Tree
