#include "maps/next/PageControl.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/NodeParam.h"
#include "env/Environment.h"
#include "util/Logging.h"

namespace Net::Modbus::Next {

namespace {
constexpr int pageCount = 100;
}

PageControl::PageControl(std::shared_ptr<Data::Tree::Node> node, Env::Environment *environment)
    : m_node(std::move(node))
    , m_environment(environment)
{
    if (m_node) {
        for (int index = 0; index < pageCount; ++index) {
            const auto page = m_node->getNode(Data::Tree::Paths::communicationModbusStandardModePage(index));
            if (!page)
                continue;
            // A data point of the class but another type is left out without a message.
            if (auto source = page->dataPoint<Data::Tree::NodeParam>(Data::Tree::ParamClass::PageSrc))
                m_pages.push_back({ index, std::move(source) });
        }
    }
    // Connected by signature: the environment's library builds on this one, not the other way.
    if (m_environment) {
        connect(m_environment, SIGNAL(sensorAdded(Data::Tree::NodeKey)), this,
            SLOT(onSensorAdded(Data::Tree::NodeKey)));
        connect(m_environment, SIGNAL(sensorRemoved(Data::Tree::NodeKey)), this,
            SLOT(onSensorRemoved(Data::Tree::NodeKey)));
    }
}

PageControl::~PageControl() = default;

std::optional<int> PageControl::sensorEntryId(const Data::Tree::NodeKey &nodeKey) const
{
    const auto sensors = m_node ? m_node->getNode(Data::Tree::Paths::envSensors()) : nullptr;
    const auto sensor = sensors ? sensors->getChild(nodeKey) : nullptr;
    if (!sensor)
        return std::nullopt;
    return sensor->entryId();
}

void PageControl::onSensorAdded(const Data::Tree::NodeKey &nodeKey)
{
    const std::optional<int> entryId = sensorEntryId(nodeKey);
    if (!entryId)
        return;
    for (const Page &page : m_pages) {
        if (page.source->content() == entryId) {
            qCInfo(logCategoryNetModbus) << "added sensor" << nodeKey << "already visible in page" << page.index;
            return;
        }
    }
    for (const Page &page : m_pages) {
        if (!page.source->content()) {
            qCInfo(logCategoryNetModbus) << "added sensor" << nodeKey << "now visible in previously empty page"
                                         << page.index;
            page.source->setContent(entryId);
            return;
        }
    }
    qCWarning(logCategoryNetModbus) << "no free page left for added sensor" << nodeKey;
}

void PageControl::onSensorRemoved(const Data::Tree::NodeKey &nodeKey)
{
    const std::optional<int> entryId = sensorEntryId(nodeKey);
    if (!entryId)
        return;
    for (const Page &page : m_pages) {
        if (page.source->content() == entryId) {
            qCInfo(logCategoryNetModbus) << "removing sensor" << nodeKey << "from page" << page.index;
            page.source->setContent(std::nullopt);
        }
    }
}

} // namespace Net::Modbus::Next
