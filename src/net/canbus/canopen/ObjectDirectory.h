#pragma once

#include "net/canbus/co/ObjectDictionary.h"

#include <QString>

namespace Net::Canbus::Canopen {

// The CANopen master's own object dictionary, loaded once from its device description file.
// A missing or bad file does not stop the controller: the fault is logged once (path, line,
// reason), the dictionary stays empty and isLoaded() is false, so the CAN side runs degraded and
// each user of a missing entry reports it itself.
class ObjectDirectory
{
public:
    static const QString fileName;

    // The installed description by default; tests pass their own file.
    ObjectDirectory();
    explicit ObjectDirectory(const QString &path);
    virtual ~ObjectDirectory();
    ObjectDirectory(const ObjectDirectory &) = delete;
    ObjectDirectory &operator=(const ObjectDirectory &) = delete;

    QString path() const { return m_path; }
    bool isLoaded() const { return m_loaded; }
    // Never null; empty when the file could not be loaded.
    Co::ObjectDictionary *canOpenDevice() { return &m_dictionary; }
    const Co::ObjectDictionary *canOpenDevice() const { return &m_dictionary; }

private:
    QString m_path;
    Co::ObjectDictionary m_dictionary;
    bool m_loaded = false;
};

} // namespace Net::Canbus::Canopen
