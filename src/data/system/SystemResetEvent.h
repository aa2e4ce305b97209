#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Data::Evt {
class EventManager;
}

namespace Data::Tree {
class DateProcessData;
class EnumProcessData;
class Int64ProcessData;
class Node;
class TimeProcessData;
} // namespace Data::Tree

namespace Data::System {

// Records once per start of the program why the controller started, as the on-board I/O
// controller reports it at the first read of its system-control region: the cause, the date,
// the time and a random number that tells one start from the next, and the matching event.
//
// The region's owner hands in how to read the reported reset-event code (-1 when the status is
// not valid) and how to clear the status, and connects its refresh signal with listenTo().
class SystemResetEvent : public QObject, public Tree::TreeProcessor
{
    Q_OBJECT

public:
    using ResetEventCode = std::function<int()>;
    using ClearResetStatus = std::function<void()>;

    // randomSource is the token of std::random_device; "default" is the system's source.
    SystemResetEvent(std::shared_ptr<Tree::Node> node, Evt::EventManager *eventManager, ResetEventCode resetEventCode,
        ClearResetStatus clearResetStatus, const std::string &randomSource = "default");
    ~SystemResetEvent() override;

    // Connects the region's refresh signal to regionUpdated(); the record cuts the connection
    // itself after the first refresh.
    template<typename Region, typename Signal>
    void listenTo(const Region *region, Signal regionRefreshed)
    {
        QObject::disconnect(m_regionConnection);
        m_regionConnection = connect(region, regionRefreshed, this, &SystemResetEvent::regionUpdated);
    }

    void writeResetEvent();
    void writeResetDate();
    void writeResetTime();
    void triggerResetEvent();

public slots:
    // Records the start at the first call; later calls do nothing.
    void regionUpdated();

private:
    // 0 to 65535, only when the point's class is a plain number.
    void writeRandomNumber();
    std::optional<long long> drawRandomNumber() const;

    Evt::EventManager *m_eventManager;
    ResetEventCode m_resetEventCode;
    ClearResetStatus m_clearResetStatus;
    std::string m_randomSource;
    std::shared_ptr<Tree::EnumProcessData> m_resetEvent;
    std::shared_ptr<Tree::DateProcessData> m_resetDate;
    std::shared_ptr<Tree::TimeProcessData> m_resetTime;
    std::shared_ptr<Tree::Int64ProcessData> m_randomNumber;
    QMetaObject::Connection m_regionConnection;
    bool m_recorded = false;
};

} // namespace Data::System
