#pragma once

#include "data/tree/param/NodeParam.h"
#include "data/tree/point/DataPointLookup.h"

#include <QObject>

#include <memory>

namespace Data::Tree {

// The link shared by the linked contents: the data point of a parameter class in the node that
// a node parameter selects, with its contentChanged forwarded to the owner's signal. XDataPoint
// is the typed interface, XParam and XProcessData its two kinds.
template<typename XDataPoint, typename XParam, typename XProcessData>
class LinkedDataPoint
{
public:
    LinkedDataPoint(std::shared_ptr<NodeParam> nodeParam, ParamClass::Id paramClassId)
        : m_nodeParam(std::move(nodeParam))
        , m_paramClassId(paramClassId)
    {
    }
    ~LinkedDataPoint() { unlink(); }
    LinkedDataPoint(const LinkedDataPoint &) = delete;
    LinkedDataPoint &operator=(const LinkedDataPoint &) = delete;

    const std::shared_ptr<NodeParam> &nodeParam() const { return m_nodeParam; }
    const std::shared_ptr<XDataPoint> &dataPoint() const { return m_linked; }

    // Follows the selected node's data point; stays unlinked without a node or data point.
    template<typename Receiver, typename Signal>
    void link(Receiver *receiver, Signal signal)
    {
        const std::shared_ptr<Node> node = m_nodeParam ? m_nodeParam->targetNode() : nullptr;
        if (!node)
            return;
        m_linked = DataPointLookup::findOrCreate<XDataPoint>(*node, m_paramClassId);
        if (!m_linked)
            return;
        switch (m_linked->dataPointTypeId()) {
        case DataPointType::ParamType:
            if (const auto *param = dynamic_cast<const XParam *>(m_linked.get()))
                m_connection = QObject::connect(param, &XParam::contentChanged, receiver, signal);
            break;
        case DataPointType::ProcessDataType:
            if (const auto *data = dynamic_cast<const XProcessData *>(m_linked.get()))
                m_connection = QObject::connect(data, &XProcessData::contentChanged, receiver, signal);
            break;
        default:
            // Held but not followed.
            break;
        }
    }

    void unlink()
    {
        QObject::disconnect(m_connection);
        m_connection = {};
        m_linked.reset();
    }

private:
    std::shared_ptr<NodeParam> m_nodeParam;
    ParamClass::Id m_paramClassId;
    QMetaObject::Connection m_connection;
    std::shared_ptr<XDataPoint> m_linked;
};

} // namespace Data::Tree
