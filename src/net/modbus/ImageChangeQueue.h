#pragma once

#include <QModbusDataUnit>

#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace Net::Modbus {

// Carries the units written into the shared register image to the RTU thread's copy of it, in
// their order, without an event per unit: the main thread appends, the RTU thread applies what
// has arrived when it answers a request, and a wake-up goes out only when many units wait.
//
// Calls queued to the RTU thread that must see the copy as it was when they were sent (a new map,
// the overrides, a write's completion) hold a barrier: the units appended before it are applied
// when the call arrives, those after it only once it has passed.
//
// While the main thread hands a master's write to the map, the queue is held: what the map
// publishes for the write waits until it has been handled, so that a master reading the copy
// meanwhile sees the registers before the write or after it, never half of a block.
class ImageChangeQueue
{
public:
    // Values waiting before the RTU thread is woken even though no master asks.
    static constexpr int wakeThreshold = 1024;

    // Main thread. True when the RTU thread should be woken to apply the units (then once until it
    // has applied them).
    bool append(const QModbusDataUnit &unit);
    // Main thread, right before queuing a call that calls applyToBarrier on arrival.
    void holdBarrier();
    // Main thread, around the handling of a master's write; holds nest.
    void hold();
    void release();

    // RTU thread. Applies the units appended before the oldest barrier (every unit without one).
    void applyAvailable(QModbusDataUnitMap &image);
    // RTU thread. Applies the units appended before the oldest barrier and lets it pass.
    void applyToBarrier(QModbusDataUnitMap &image);

private:
    struct Change
    {
        QModbusDataUnit::RegisterType type;
        int start;
        int count;
        std::size_t firstValue;
    };

    void applyUpTo(std::uint64_t end, QModbusDataUnitMap &image);

    std::mutex m_mutex;
    std::vector<Change> m_changes;
    std::vector<quint16> m_values;
    // Counts of units appended, ever, before each barrier not yet passed, oldest first.
    std::deque<std::uint64_t> m_barriers;
    // Units appended and applied, ever; m_changes holds those in between from m_head on.
    std::uint64_t m_appended = 0;
    std::uint64_t m_applied = 0;
    std::size_t m_head = 0;
    bool m_wakeSent = false;
    // Units appended, ever, when the outermost hold began; applyAvailable stops there.
    std::uint64_t m_heldFrom = 0;
    int m_holds = 0;
};

} // namespace Net::Modbus
