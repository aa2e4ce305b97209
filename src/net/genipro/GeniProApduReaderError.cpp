/*
 * Builds the exception text from the numeric code: code 2 gives "ErrorCode: 2".
 */
#include "net/genipro/GeniProApduReaderError.h"

#include <string>

namespace Net::GeniPro {

GeniProApduReaderError::GeniProApduReaderError(int errorCode)
    : std::runtime_error("ErrorCode: " + std::to_string(errorCode))
    , m_errorCode(errorCode)
{
}

} // namespace Net::GeniPro
