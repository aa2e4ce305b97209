#pragma once

#include "maps/old/ConvertStrategy.h"

#include <map>

namespace Net::Modbus::Old {

// A register of one enumeration parameter. Six classes carry the older family's numbering through
// their maps (program id -> external code); every other class passes its id through. A written code
// that the checking enum of ServerRegister lacks, or that no entry has, changes nothing.
class ConvertEnum : public ConvertStrategy
{
public:
    using CodeMap = std::map<int, int>;

    static const CodeMap m_operatingMode;
    static const CodeMap m_refrigerant;
    static const CodeMap m_heatExchanger;
    static const CodeMap m_baudrate;
    static const CodeMap m_framing;
    static const CodeMap m_unitSystem;

    quint16 convertFromDataPoints(const Points &points) override;
    void convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value) override;
};

} // namespace Net::Modbus::Old
