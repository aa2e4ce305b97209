#pragma once

#include <QString>

namespace Data::System {

// The serial number of the system-on-module: three text fields of its EEPROM. An erased or
// empty field is a null text.
class PhytecSerialNumber
{
public:
    PhytecSerialNumber(const QString &firstPart, const QString &secondPart, const QString &thirdPart);
    virtual ~PhytecSerialNumber();

    QString firstPart() const { return m_firstPart; }
    QString secondPart() const { return m_secondPart; }
    QString thirdPart() const { return m_thirdPart; }

    // The parts joined by "-" as they are: "--" for three empty parts.
    QString toString() const;

private:
    QString m_firstPart;
    QString m_secondPart;
    QString m_thirdPart;
};

} // namespace Data::System
