/*
 * Prepares an Enum parameter for editing: label, value text and a filtered list model that reads
 * its enum type and class from this very object.
 */
#include "menu/decorators/EnumParamMenuDecorator.h"

#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

namespace Data::Tree {

EnumParamMenuDecorator::EnumParamMenuDecorator(const std::shared_ptr<EnumParam> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : EnumParamDecorator(decorated, parent)
    , m_model(new EnumDataPointModel(this, localeManager, parent))
{
    MenuDecoratorSignals::connectTexts(this, localeManager);
}

EnumParamMenuDecorator::~EnumParamMenuDecorator()
{
    // The model holds a raw pointer to this object and has the constructor's parent as its own, so
    // it must not outlive the decorator.
    delete m_model;
}

QString EnumParamMenuDecorator::name() const
{
    return MenuDecoratorValues::label(*this, *this, [this] { return EnumParamDecorator::name(); });
}

QString EnumParamMenuDecorator::textValue() const
{
    return MenuDecoratorValues::enumText(*this, *this, *this);
}

QString EnumParamMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

} // namespace Data::Tree
