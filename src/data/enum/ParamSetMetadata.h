#pragma once

#include <QObject>

namespace Data::Enum {

// The keys of the metadata table of a parameter-set file.
class ParamSetMetadata
{
    Q_GADGET

public:
    enum Id {
        FormatVersion = 1,
        Time = 2,
        Purpose = 3,
        VersionMajor = 4,
        VersionMinor = 5,
        VersionPatch = 6,
        VersionPreRelease = 7,
        VersionBuild = 8,
        SerialNumberDeviceType = 9,
        SerialNumberHardwareRevision = 10,
        SerialNumberYear = 11,
        SerialNumberWeek = 12,
        SerialNumberSerial = 13,
        SystemVariant = 14,
    };
    Q_ENUM(Id)
};

} // namespace Data::Enum
