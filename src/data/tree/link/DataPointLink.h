#pragma once

#include "data/tree/point/DataPoint.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

#include <QObject>

#include <memory>
#include <type_traits>

namespace Data::Tree {

// Keeps a target process data equal to a source data point once connected. The target is empty
// while the link is not yet connected and again after the link is gone, so that readers never see
// a stale copy. Subclasses filter the copied value through update and convert.
template<typename Src, typename Dst>
class DataPointLink
{
public:
    using ContentType = typename Dst::ContentType;

    DataPointLink(std::shared_ptr<Src> source, std::shared_ptr<Dst> target)
        : m_source(std::move(source))
        , m_target(std::move(target))
    {
        if (m_target)
            m_target->setContent(ContentType());
    }
    virtual ~DataPointLink()
    {
        QObject::disconnect(m_connection);
        if (m_target)
            m_target->setContent(ContentType());
    }
    // The connection refers to this object.
    DataPointLink(const DataPointLink &) = delete;
    DataPointLink &operator=(const DataPointLink &) = delete;

    // Copies once and follows the source from then on; a connected link is left alone.
    void connect()
    {
        if (m_connection || !m_source)
            return;
        synchronizeContent();
        m_connection = QObject::connect(
            m_source.get(), &std::remove_const_t<Src>::contentChanged, m_source.get(), [this] { synchronizeContent(); },
            Qt::DirectConnection);
    }

    void synchronizeContent()
    {
        if (!m_source || !m_target)
            return;
        update(*m_source);
        const ContentType value = convert(*m_source);
        qCDebug(logCategoryDataTree) << "synchronizeContent:" << m_target << "-->" << value;
        // A process data target takes every value.
        m_target->setContent(value);
    }

protected:
    // Called before every copy.
    virtual void update(const Src &) { }
    virtual ContentType convert(const Src &source) { return source.content(); }

private:
    std::shared_ptr<Src> m_source;
    std::shared_ptr<Dst> m_target;
    QMetaObject::Connection m_connection;
};

} // namespace Data::Tree
