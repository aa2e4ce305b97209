/*
 * Keeps the three text parts of a module's serial number as given at construction and joins them
 * on request.
 */
#include "data/system/PhytecSerialNumber.h"

namespace Data::System {

PhytecSerialNumber::PhytecSerialNumber(const QString &firstPart, const QString &secondPart, const QString &thirdPart)
    : m_firstPart(firstPart)
    , m_secondPart(secondPart)
    , m_thirdPart(thirdPart)
{
}

PhytecSerialNumber::~PhytecSerialNumber() = default;

QString PhytecSerialNumber::toString() const
{
    // The three-argument arg() fills the markers in one pass, so a part that itself contains "%1"
    // is not expanded again.
    return QStringLiteral("%1-%2-%3").arg(m_firstPart, m_secondPart, m_thirdPart);
}

} // namespace Data::System
