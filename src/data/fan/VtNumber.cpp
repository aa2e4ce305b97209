/*
 * Holds a motor type number and version; the constructor turns the mark for a missing version into
 * 0, so comparison and text output need no special case for it.
 */
#include "data/fan/VtNumber.h"

#include "data/fan/FanCatalogueEntry.h"

#include <QDebug>
#include <QString>

namespace Data::Fan {

namespace {
constexpr quint16 noVersion = 0xFFFF;
}

VtNumber::VtNumber(quint16 number, quint16 version)
    : m_number(number)
    , m_version(version == noVersion ? 0 : version)
{
}

VtNumber::VtNumber(const FanSpec &fanSpec)
    : VtNumber(fanSpec.vtNumber())
{
}

VtNumber::~VtNumber() = default;

bool VtNumber::operator==(const VtNumber &other) const
{
    return m_number == other.m_number && m_version == other.m_version;
}

QString VtNumber::toString() const
{
    // Pads to five digits, the most a quint16 needs, so 65535 still fits.
    QString text = QStringLiteral("VT%1U").arg(m_number, 5, 10, QLatin1Char('0'));
    if (m_version != 0)
        text += QLatin1Char('.') + QString::number(m_version);
    return text;
}

QDebug operator<<(QDebug debug, const VtNumber &vtNumber)
{
    // Puts the caller's spacing back on return, which nospace() would otherwise leave changed.
    QDebugStateSaver saver(debug);
    debug.nospace() << "VtNumber(number: " << vtNumber.number() << ", version: " << vtNumber.version() << ")";
    return debug;
}

} // namespace Data::Fan
