#include "regl/feature/FeatureCore.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"

namespace Regl {

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::contentOf;
using Data::Tree::dataPointOf;

FeatureCore::FeatureCore(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id availClass,
    Data::Tree::ParamClass::Id onClass, Data::Tree::ParamClass::Id activeClass)
    : TreeProcessor(node)
    , m_avail(dataPointOf<BoolProcessData>(node, availClass))
    , m_on(dataPointOf<BoolParam>(node, onClass))
    , m_active(dataPointOf<BoolProcessData>(node, activeClass))
{
    if (m_avail)
        connect(m_avail.get(), &BoolProcessData::contentChanged, this, &FeatureCore::onFeatureAvailChanged);
    if (m_on)
        connect(m_on.get(), &BoolParam::contentChanged, this, &FeatureCore::onFeatureOnChanged);
    update();
}

FeatureCore::~FeatureCore()
{
    m_active.reset();
    m_on.reset();
    m_avail.reset();
}

bool FeatureCore::featureActive() const
{
    return contentOf(m_active).value_or(false);
}

void FeatureCore::onFeatureAvailChanged()
{
    update();
}

void FeatureCore::onFeatureOnChanged()
{
    update();
}

void FeatureCore::update()
{
    const bool active = contentOf(m_avail).value_or(false) && contentOf(m_on).value_or(false);
    if (!m_active || m_active->content() == active)
        return;
    m_active->setContent(active);
    emit featureActiveChanged();
}

} // namespace Regl
