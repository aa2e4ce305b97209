/*
 * Holds the registers of one region and sets its starting state: which pending flag is raised,
 * what the registers contain and that the timer runs. Register access is bounds-checked.
 */
#include "env/dev/IocRegion.h"

namespace Env::Dev {

IocRegion::IocRegion(Kind kind, const QString &name, const QModbusDataUnit &dataUnit, int periodMs)
    : m_kind(kind)
    , m_name(name)
    , m_dataUnit(dataUnit)
    , m_periodMs(periodMs)
    , m_timer(std::chrono::milliseconds(periodMs))
{
    m_timer.start();
    // Inputs are due at once instead of after a full period; an Output has neither flag and keeps
    // its zeros.
    m_refreshPending = kind == Input || kind == InputOutput;
    m_updatePending = kind == EventInput;
    if (isRead()) {
        const int count = qMin(int(m_dataUnit.valueCount()), m_dataUnit.values().size());
        for (int i = 0; i < count; ++i)
            m_dataUnit.setValue(i, presetValue);
    }
}

IocRegion::~IocRegion() = default;

quint16 IocRegion::value(int index) const
{
    if (index < 0 || index >= int(m_dataUnit.valueCount()))
        return 0;
    return m_dataUnit.value(index);
}

bool IocRegion::setValue(int index, quint16 value)
{
    if (index < 0 || index >= int(m_dataUnit.valueCount()) || index >= m_dataUnit.values().size())
        return false;
    // False therefore means either unchanged or not held.
    if (m_dataUnit.value(index) == value)
        return false;
    m_dataUnit.setValue(index, value);
    return true;
}

} // namespace Env::Dev
