#pragma once

#include "data/tree/link/DataPointLink.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/point/DataPointLookup.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {

// Keeps a target process data equal to the data point of a parameter class in the node that a
// node parameter selects. Every change of the selection passes the target through an empty
// content before it takes the newly selected source's content.
template<typename Src, typename Dst>
class IndirectDataPointLink
{
public:
    IndirectDataPointLink(std::shared_ptr<NodeParam> selector, ParamClass::Id paramClassId, std::shared_ptr<Dst> target)
        : m_selector(std::move(selector))
        , m_paramClassId(paramClassId)
        , m_target(std::move(target))
    {
    }
    virtual ~IndirectDataPointLink()
    {
        QObject::disconnect(m_connection);
        m_link.reset();
    }
    // The connection refers to this object.
    IndirectDataPointLink(const IndirectDataPointLink &) = delete;
    IndirectDataPointLink &operator=(const IndirectDataPointLink &) = delete;

    // Links once and follows the selection from then on; a connected link is left alone.
    void connect()
    {
        if (m_connection || !m_selector)
            return;
        updateLink();
        m_connection = QObject::connect(
            m_selector.get(), &NodeParam::contentChanged, m_selector.get(), [this] { updateLink(); },
            Qt::DirectConnection);
    }

    void updateLink()
    {
        const std::shared_ptr<Node> node = m_selector ? m_selector->targetNode() : nullptr;
        if (!node) {
            m_link.reset();
            return;
        }
        auto source = DataPointLookup::findOrCreate<Src>(*node, m_paramClassId);
        // The old link goes first: it empties the target and stops following the old source.
        m_link.reset();
        if (!source)
            return;
        m_link.emplace(std::move(source), m_target);
        m_link->connect();
    }

private:
    std::shared_ptr<NodeParam> m_selector;
    ParamClass::Id m_paramClassId;
    std::shared_ptr<Dst> m_target;
    QMetaObject::Connection m_connection;
    std::optional<DataPointLink<Src, Dst>> m_link;
};

} // namespace Data::Tree
