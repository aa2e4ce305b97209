#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

// Writes down every contentChanged of the data points it watches, in the order they come, as
// "ParamClassName=new content" ("none" for no value), so a test can check the order of writes.
class ContentRecorder
{
public:
    template<typename Point>
    void watch(const std::shared_ptr<Point> &point)
    {
        if (!point)
            return;
        const QString name = point->paramClassName();
        QObject::connect(point.get(), &Point::contentChanged, &m_context,
            [this, name](const auto &newContent, const auto &) {
                m_entries << name + QLatin1Char('=') + text(newContent);
            });
    }

    void note(const QString &entry) { m_entries << entry; }
    QStringList entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

private:
    template<typename T>
    static QString text(const std::optional<T> &content)
    {
        return content ? QVariant::fromValue(*content).toString() : QStringLiteral("none");
    }

    QObject m_context; // ends the connections with the recorder
    QStringList m_entries;
};
