#pragma once

#include "data/system/PhytecSerialNumber.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace Data::System {

// Reads the module serial number from the EEPROM of the system-on-module: three 16-byte text
// fields at offsets 0, 16 and 32.
class PhytecSerialNumberLoader
{
public:
    // The module EEPROM of the configuration, unless another file is named.
    PhytecSerialNumberLoader();
    explicit PhytecSerialNumberLoader(const QString &eepromFile);
    virtual ~PhytecSerialNumberLoader();

    // Null, with a warning, when the file cannot be read or is shorter than the three fields.
    std::unique_ptr<PhytecSerialNumber> load() const;

private:
    QByteArray readBlock(qint64 offset, qint64 size) const;
    // One field: cut at its first zero byte; empty or erased (all 0xFF) gives a null text,
    // otherwise Latin-1 with every unprintable byte shown as '?'.
    static QString readText(const QByteArray &field);
    static bool isErased(const QByteArray &field);

    QString m_eepromFile;
};

} // namespace Data::System
