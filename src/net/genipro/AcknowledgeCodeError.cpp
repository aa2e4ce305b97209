#include "net/genipro/AcknowledgeCodeError.h"

#include <string>

namespace Net::GeniPro {

AcknowledgeCodeError::AcknowledgeCodeError(quint8 acknowledgeCode)
    : std::runtime_error("AcknowledgeCode: " + std::to_string(acknowledgeCode))
    , m_acknowledgeCode(acknowledgeCode)
{
}

} // namespace Net::GeniPro
