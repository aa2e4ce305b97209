/*
 * Writes the cause, date, time and random number of a controller start to data points and triggers
 * the matching event. The first regionUpdated() runs all steps in a fixed order and then cuts its
 * own connection. The cause travels through its data point: writeResetEvent() stores it there and
 * triggerResetEvent() reads it back to choose the event class.
 */
#include "data/system/SystemResetEvent.h"

#include "data/enum/SystemResetEvent.h"
#include "data/evt/EventManager.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/DateProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/TimeProcessData.h"
#include "util/Logging.h"

#include <QDate>
#include <QTime>

#include <exception>
#include <random>

namespace Data::System {

namespace {

using ResetKind = Enum::SystemResetEvent;

// Codes without a case, such as 3 or the invalid-status code -1, count as an ordinary system boot.
ResetKind::Id resetEventFromIocCode(int code)
{
    switch (code) {
    case 0:
        return ResetKind::PowerOnReset;
    case 1:
        return ResetKind::IocFirmwareWatchdog;
    case 5:
        return ResetKind::IocModbusWatchdog;
    default:
        return ResetKind::SystemBoot;
    }
}

// An empty kind is treated as SystemBoot, so there is a class for any input.
Evt::EventClass::Id eventClassOf(const std::optional<int> &resetKind)
{
    switch (resetKind.value_or(ResetKind::SystemBoot)) {
    case ResetKind::PowerOnReset:
        return Evt::EventClass::PowerOnReset;
    case ResetKind::IocFirmwareWatchdog:
        return Evt::EventClass::IocFirmwareWatchdog;
    case ResetKind::IocModbusWatchdog:
        return Evt::EventClass::IocModbusWatchdog;
    default:
        return Evt::EventClass::SystemBoot;
    }
}

} // namespace

// node is copied into the base rather than moved, because the point lookups below still need it.
SystemResetEvent::SystemResetEvent(std::shared_ptr<Tree::Node> node, Evt::EventManager *eventManager,
    ResetEventCode resetEventCode, ClearResetStatus clearResetStatus, const std::string &randomSource)
    : TreeProcessor(node)
    , m_eventManager(eventManager)
    , m_resetEventCode(std::move(resetEventCode))
    , m_clearResetStatus(std::move(clearResetStatus))
    , m_randomSource(randomSource)
    , m_resetEvent(Tree::dataPointOf<Tree::EnumProcessData>(node, Tree::ParamClass::SystemResetEvent))
    , m_resetDate(Tree::dataPointOf<Tree::DateProcessData>(node, Tree::ParamClass::SystemResetEventDate))
    , m_resetTime(Tree::dataPointOf<Tree::TimeProcessData>(node, Tree::ParamClass::SystemResetEventTime))
    , m_randomNumber(Tree::dataPointOf<Tree::Int64ProcessData>(node, Tree::ParamClass::SystemResetEventRandomNumber))
{
}

SystemResetEvent::~SystemResetEvent() = default;

void SystemResetEvent::regionUpdated()
{
    if (m_recorded)
        return;
    // Set before the writing starts, so a refresh that arrives while the steps run returns at once
    // instead of recording twice.
    m_recorded = true;
    // The cause has to be written before the event is triggered, and the status cleared after its
    // code has been read.
    writeResetEvent();
    writeResetDate();
    writeResetTime();
    writeRandomNumber();
    triggerResetEvent();
    if (m_clearResetStatus)
        m_clearResetStatus();
    QObject::disconnect(m_regionConnection);
}

void SystemResetEvent::writeResetEvent()
{
    // Without a reader function the code is -1, which is recorded as SystemBoot.
    const int code = m_resetEventCode ? m_resetEventCode() : -1;
    if (m_resetEvent)
        m_resetEvent->setContent(int(resetEventFromIocCode(code)));
}

void SystemResetEvent::writeResetDate()
{
    if (m_resetDate)
        m_resetDate->setContent(QDate::currentDate());
}

void SystemResetEvent::writeResetTime()
{
    if (m_resetTime)
        m_resetTime->setContent(QTime::currentTime());
}

void SystemResetEvent::writeRandomNumber()
{
    if (!m_randomNumber)
        return;
    // A point with another unit is emptied, so that no number appears under a wrong unit.
    if (m_randomNumber->unitTypeId() != Tree::UnitType::PlainNumber) {
        m_randomNumber->setContent(std::nullopt);
        return;
    }
    // When the draw fails, the point keeps the content it had.
    if (const auto number = drawRandomNumber())
        m_randomNumber->setContent(number);
}

void SystemResetEvent::triggerResetEvent()
{
    if (!m_eventManager)
        return;
    // Without the point the kind is empty and the SystemBoot event is triggered.
    const auto resetKind = m_resetEvent ? m_resetEvent->content() : std::nullopt;
    m_eventManager->triggerEvent(eventClassOf(resetKind));
}

std::optional<long long> SystemResetEvent::drawRandomNumber() const
{
    // std::random_device throws when the system's source cannot be opened or read; the start
    // is still recorded then, only without its number.
    try {
        std::random_device source(m_randomSource);
        // The generator is seeded from the random source at each draw, so the number does not
        // follow from an earlier start. Both bounds can occur: 0 and 65535 are valid results.
        std::mt19937 generator(source());
        std::uniform_int_distribution<long long> distribution(0, 65535);
        return distribution(generator);
    } catch (const std::exception &error) {
        qCWarning(logCategoryDataSystem) << "system reset event: no random number, the random source failed:"
                                         << error.what();
        return std::nullopt;
    }
}

} // namespace Data::System
