#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Data::System {

// The device serial number that production writes into the board EEPROM.
class SerialNumber
{
public:
    SerialNumber(quint16 deviceType, quint16 hardwareRevision, quint16 year, quint16 week, quint16 serial);
    virtual ~SerialNumber();

    int deviceType() const { return m_deviceType; }
    int hardwareRevision() const { return m_hardwareRevision; }
    int year() const { return m_year; }
    int week() const { return m_week; }
    int serial() const { return m_serial; }
    // The device type when it is one of Data::Enum::DeviceType (TavoEc 1, TavoRail 2).
    std::optional<int> deviceTypeId() const;

    // "01-02-2024-12-12345": type, revision, year and week to two digits, serial to five; a
    // longer number is printed in full.
    QString toString() const;

private:
    quint16 m_deviceType;
    quint16 m_hardwareRevision;
    quint16 m_year;
    quint16 m_week;
    quint16 m_serial;
};

} // namespace Data::System
