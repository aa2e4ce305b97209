/*
 * Counts nested request scopes in a shared depth and runs the actions kept meanwhile when the
 * outermost scope ends. The depth and the list are static and unlocked, so scopes and calls must
 * all be on one thread.
 */
#include "net/modbus/RequestHandling.h"

#include <algorithm>

namespace Net::Modbus {

int RequestHandling::s_depth = 0;
std::vector<std::pair<const void *, std::function<void()>>> RequestHandling::s_afterAnswer;

RequestHandling::RequestHandling()
{
    ++s_depth;
}

RequestHandling::~RequestHandling()
{
    // Run before the decrement, so that isActive() is still true for the actions.
    if (s_depth == 1)
        runAfterAnswer();
    --s_depth;
}

bool RequestHandling::isActive()
{
    return s_depth > 0;
}

bool RequestHandling::afterAnswer(const void *owner, std::function<void()> action)
{
    if (!isActive())
        return false;
    // The first action kept for an owner wins; a later one is dropped.
    const auto kept = std::find_if(s_afterAnswer.begin(), s_afterAnswer.end(),
        [owner](const auto &entry) { return entry.first == owner; });
    if (kept == s_afterAnswer.end())
        s_afterAnswer.emplace_back(owner, std::move(action));
    return true;
}

void RequestHandling::withdraw(const void *owner)
{
    s_afterAnswer.erase(std::remove_if(s_afterAnswer.begin(), s_afterAnswer.end(),
                            [owner](const auto &entry) { return entry.first == owner; }),
        s_afterAnswer.end());
}

void RequestHandling::runAfterAnswer()
{
    // An action may keep further ones (one endpoint's new map changing what the other one watches).
    while (!s_afterAnswer.empty()) {
        // Moved out and erased before the call, since the action may itself add or withdraw
        // entries.
        const std::function<void()> action = std::move(s_afterAnswer.front().second);
        s_afterAnswer.erase(s_afterAnswer.begin());
        action();
    }
}

} // namespace Net::Modbus
