#pragma once

#include <QtGlobal>

class QDebug;
class QString;

namespace Data::Fan {

class FanSpec;

// The motor type number and version of an EC fan, as the fan reports them and the catalogue
// stores them. A version of 0xFFFF (a fan without version register) counts as 0.
class VtNumber
{
public:
    VtNumber(quint16 number = 0, quint16 version = 0);
    explicit VtNumber(const FanSpec &fanSpec);
    virtual ~VtNumber();
    VtNumber(const VtNumber &) = default;
    VtNumber &operator=(const VtNumber &) = default;

    quint16 number() const { return m_number; }
    quint16 version() const { return m_version; }

    bool operator==(const VtNumber &other) const;
    bool operator!=(const VtNumber &other) const { return !(*this == other); }

    // "VT01234U", with ".2" appended for version 2.
    QString toString() const;

private:
    quint16 m_number;
    quint16 m_version;
};

// "VtNumber(number: 1234, version: 2)".
QDebug operator<<(QDebug debug, const VtNumber &vtNumber);

} // namespace Data::Fan
