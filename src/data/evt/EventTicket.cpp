/*
 * A ticket built from an id starts out valid, even for id 0.
 */
#include "data/evt/EventTicket.h"

namespace Data::Evt {

EventTicket::EventTicket(quint32 id)
    : m_id(id)
    , m_valid(true)
{
}

EventTicket::~EventTicket() = default;

} // namespace Data::Evt
