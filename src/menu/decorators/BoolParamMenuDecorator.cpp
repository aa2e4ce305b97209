/*
 * Gives a Bool parameter its label, value text and two-row model for the menu; the decorated
 * parameter supplies the content, and the model is told of language changes separately from the
 * texts.
 */
#include "menu/decorators/BoolParamMenuDecorator.h"

#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

namespace Data::Tree {

BoolParamMenuDecorator::BoolParamMenuDecorator(const std::shared_ptr<BoolParam> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : BoolParamDecorator(decorated, parent)
    , m_model(new BoolTypeModel(paramClassId(), parent))
{
    MenuDecoratorSignals::connectTexts(this, localeManager);
    if (localeManager) {
        connect(localeManager, &Menu::Locale::LocaleManager::languageChanged, m_model,
            &BoolTypeModel::onLanguageChanged);
    }
}

BoolParamMenuDecorator::~BoolParamMenuDecorator()
{
    // The model's parent is the one given to the constructor, not this object, so without the
    // delete it would outlive the decorator.
    delete m_model;
}

QString BoolParamMenuDecorator::name() const
{
    return MenuDecoratorValues::label(*this, *this, [this] { return BoolParamDecorator::name(); });
}

QString BoolParamMenuDecorator::textValue() const
{
    const auto value = content();
    return value ? getText(paramClassId(), *value) : noValueText();
}

QString BoolParamMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

} // namespace Data::Tree
