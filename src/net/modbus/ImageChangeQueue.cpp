#include "net/modbus/ImageChangeQueue.h"

#include "net/modbus/ModbusStorage.h"

#include <algorithm>

namespace Net::Modbus {

bool ImageChangeQueue::append(const QModbusDataUnit &unit)
{
    const int count = int(unit.valueCount());
    std::lock_guard<std::mutex> lock(m_mutex);
    m_changes.push_back({ unit.registerType(), unit.startAddress(), count, m_values.size() });
    // value() gives 0 past the values a unit holds, as the image's setData takes them.
    for (int i = 0; i < count; ++i)
        m_values.push_back(unit.value(i));
    ++m_appended;
    if (m_wakeSent || m_values.size() < std::size_t(wakeThreshold))
        return false;
    m_wakeSent = true;
    return true;
}

void ImageChangeQueue::holdBarrier()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_barriers.push_back(m_appended);
}

void ImageChangeQueue::hold()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_holds++ == 0)
        m_heldFrom = m_appended;
}

void ImageChangeQueue::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Q_ASSERT(m_holds > 0);
    --m_holds;
}

void ImageChangeQueue::applyAvailable(QModbusDataUnitMap &image)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::uint64_t end = m_barriers.empty() ? m_appended : m_barriers.front();
    if (m_holds > 0)
        end = std::min(end, m_heldFrom);
    applyUpTo(end, image);
}

void ImageChangeQueue::applyToBarrier(QModbusDataUnitMap &image)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_barriers.empty()) {
        applyUpTo(m_appended, image);
        return;
    }
    applyUpTo(m_barriers.front(), image);
    m_barriers.pop_front();
}

void ImageChangeQueue::applyUpTo(std::uint64_t end, QModbusDataUnitMap &image)
{
    for (; m_applied < end; ++m_applied, ++m_head) {
        const Change &change = m_changes[m_head];
        // The copy follows the image value for value, also where a coil only compares equal; a
        // unit outside the copy's tables was refused by the image as well.
        const QModbusDataUnit *table = ModbusStorage::table(image, change.type);
        if (!table || change.count == 0 || !ModbusStorage::fits(*table, change.start, change.count))
            continue;
        QModbusDataUnit &copy = image[change.type];
        const int offset = change.start - copy.startAddress();
        const int held = copy.values().size();
        for (int i = 0; i < change.count && offset + i < held; ++i)
            copy.setValue(offset + i, m_values[change.firstValue + std::size_t(i)]);
    }
    m_wakeSent = false;
    if (m_head == m_changes.size()) {
        // Emptied: the vectors keep their capacity, so later units are appended without allocating.
        m_changes.clear();
        m_values.clear();
        m_head = 0;
    }
}

} // namespace Net::Modbus
