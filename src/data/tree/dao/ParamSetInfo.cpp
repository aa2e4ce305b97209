/*
 * Builds the metadata once from arguments the caller may discard afterwards, and turns the serial
 * number into text for QML.
 */
#include "data/tree/dao/ParamSetInfo.h"

namespace Data::Tree {

// A null version or serial number stays null here, so the getters of both can return null.
ParamSetInfo::ParamSetInfo(int formatVersion, const QDateTime &time, Enum::ParamSetPurpose::Id purpose,
    const Util::SemVer *softwareVersion, const System::SerialNumber *serialNumber,
    Enum::SystemVariant::Id systemVariant)
    : m_formatVersion(formatVersion)
    , m_time(time)
    , m_purpose(purpose)
    , m_softwareVersion(softwareVersion ? softwareVersion->clone() : nullptr)
    , m_serialNumber(serialNumber ? std::make_unique<System::SerialNumber>(*serialNumber) : nullptr)
    , m_systemVariant(systemVariant)
{
}

ParamSetInfo::~ParamSetInfo() = default;

QString ParamSetInfo::serialNumberText() const
{
    // The null QString reaches QML as an empty string, so a binding needs no null check here,
    // unlike for softwareVersion.
    return m_serialNumber ? m_serialNumber->toString() : QString();
}

} // namespace Data::Tree
