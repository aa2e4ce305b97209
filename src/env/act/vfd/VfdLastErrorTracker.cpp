/*
 * Compares each report with the one before and emits errorStarted and errorStopped on the edges
 * between them.
 */
#include "env/act/vfd/VfdLastErrorTracker.h"

namespace Env::Act::Vfd {

VfdLastErrorTracker::VfdLastErrorTracker(unsigned short initialCode, unsigned short noneCode, QObject *parent)
    : QObject(parent)
    , m_code(initialCode)
    , m_noneCode(noneCode)
{
}

VfdLastErrorTracker::~VfdLastErrorTracker() = default;

void VfdLastErrorTracker::update(unsigned short code, bool active)
{
    // Both members hold the new pair before a signal goes out, so a slot that calls code() or
    // active() sees the new state.
    const unsigned short previousCode = m_code;
    const bool wasActive = m_active;
    m_code = code;
    m_active = active;
    if (!wasActive && active) {
        start(code);
    } else if (wasActive && !active) {
        stop(previousCode);
    } else if (wasActive && active && code != previousCode) {
        // While active, a change from 5 to 7 with none code 0 emits errorStopped(5), then
        // errorStarted(7).
        stop(previousCode);
        start(code);
    }
}

void VfdLastErrorTracker::start(unsigned short code)
{
    if (code != m_noneCode)
        emit errorStarted(code);
}

void VfdLastErrorTracker::stop(unsigned short code)
{
    if (code != m_noneCode)
        emit errorStopped(code);
}

} // namespace Env::Act::Vfd
