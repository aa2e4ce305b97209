#include "menu/decorators/NodeParamMenuDecorator.h"

#include "data/tree/node/Node.h"
#include "menu/decorators/MenuDecoratorSignals.h"
#include "menu/decorators/MenuDecoratorValues.h"

namespace Data::Tree {

NodeParamMenuDecorator::NodeParamMenuDecorator(const std::shared_ptr<NodeParam> &decorated,
    Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : NodeParamDecorator(decorated, parent)
    , m_model(new NodeDataPointModel(this, localeManager, parent))
{
    using Self = NodeParamMenuDecorator;
    // The selected node's label follows the content as well as the language.
    MenuDecoratorSignals::onContent(this);
    MenuDecoratorSignals::onLanguage(this, localeManager, &Self::textValueChanged, &Self::parentNodeNameChanged);
}

NodeParamMenuDecorator::~NodeParamMenuDecorator()
{
    delete m_model;
}

QString NodeParamMenuDecorator::name() const
{
    return MenuDecoratorValues::label(*this, *this, [this] { return NodeParamDecorator::name(); });
}

// Without content nothing is selected, which the row says as it says a selection of no node: a
// source that is not chosen is no value that is missing.
QString NodeParamMenuDecorator::textValue() const
{
    const auto own = content() ? node().lock() : nullptr;
    return getText(own ? own->referencedNode(*this) : nullptr);
}

QString NodeParamMenuDecorator::parentNodeName() const
{
    return MenuDecoratorValues::parentNodeName(*this);
}

} // namespace Data::Tree
