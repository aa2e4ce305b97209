#include "data/evt/EventClass.h"

#include <QMetaEnum>

namespace Data::Evt {

EventClass::EventClass(Id entryId, int code, EventLevel *level, QString name, bool isLasting)
    : m_entryId(entryId)
    , m_code(code)
    , m_level(level)
    , m_name(std::move(name))
    , m_isLasting(isLasting)
{
}

QDebug operator<<(QDebug debug, const EventClass &eventClass)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "EventClass(id: ";
    // An id read from the event log need not be a key of the enumeration.
    const char *key = QMetaEnum::fromType<EventClass::Id>().valueToKey(eventClass.entryId());
    if (key)
        debug << key;
    else
        debug << static_cast<int>(eventClass.entryId());
    debug << ", code: " << eventClass.code() << ", name: " << eventClass.name()
          << ", isLasting: " << eventClass.isLasting() << ")";
    return debug;
}

} // namespace Data::Evt
