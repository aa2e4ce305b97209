#pragma once

#include <stdexcept>

namespace Net::GeniPro {

// A reply's APDU list cannot be read the way its request asked.
class GeniProApduReaderError : public std::runtime_error
{
public:
    enum Code {
        // Fewer than two bytes where an APDU must start, or bit 7 set in its first byte.
        NoApdu = 0,
        UnexpectedClass = 1,
        // The APDU claims more data bytes than the list holds.
        ApduTruncated = 2,
        // The read does not suit the APDU's class.
        WrongReadForClass = 3,
        // The APDU has fewer unread data bytes than the read takes.
        NotEnoughData = 4,
    };

    explicit GeniProApduReaderError(int errorCode);

    int errorCode() const { return m_errorCode; }

private:
    int m_errorCode;
};

} // namespace Net::GeniPro
