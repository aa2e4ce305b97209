#pragma once

#include <QtGlobal>

#include <stdexcept>

namespace Net::GeniPro {

// The pump did not accept an APDU: its reply carries a non-zero acknowledge code there.
class AcknowledgeCodeError : public std::runtime_error
{
public:
    explicit AcknowledgeCodeError(quint8 acknowledgeCode);

    quint8 acknowledgeCode() const { return m_acknowledgeCode; }

private:
    quint8 m_acknowledgeCode;
};

} // namespace Net::GeniPro
