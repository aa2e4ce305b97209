/*
 * Gathers the unit's identity from two EEPROMs, publishes it to data points and answers which
 * features and fan drives the unit may use. The constructor does all loading and publishing, in an
 * order that matters: points are linked first, then the serial numbers and the variant are read,
 * and the feature flags come last because they build on both. Feature questions are answered from
 * the published flags, while fan-drive questions are worked out at each call from the variant and
 * the device type.
 */
#include "data/system/SystemInfo.h"

#include "data/enum/DeviceType.h"
#include "data/enum/FanDriveType.h"
#include "data/system/BoardEeprom.h"
#include "data/system/PhytecSerialNumber.h"
#include "data/system/PhytecSerialNumberLoader.h"
#include "data/system/SerialNumber.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "util/Logging.h"
#include "util/SemVer.h"

#include <initializer_list>

namespace Data::System {

namespace {

using Variant = Enum::SystemVariant;

// An empty variant matches no list. This differs from systemVariant(), which replaces an empty
// variant with DrunLegacy.
bool systemInfoVariantIn(std::optional<int> variant, std::initializer_list<Variant::Id> variants)
{
    if (!variant)
        return false;
    for (const Variant::Id candidate : variants) {
        if (*variant == candidate)
            return true;
    }
    return false;
}

// The variants whose units drive fans and watch circulation pumps.
const std::initializer_list<Variant::Id> systemInfoFanControlVariants = { Variant::PellXx1, Variant::Trimb1,
    Variant::PellEc2, Variant::PellAc1, Variant::Trimb2, Variant::TrimbFDrive1, Variant::DrunLegacy };

// T is deduced from the pointer alone, so the content argument converts to the point's own content
// type. A point that was not found is skipped.
template<typename T>
void systemInfoSet(const std::shared_ptr<T> &dataPoint, const typename T::ContentType &content)
{
    if (dataPoint)
        dataPoint->setContent(content);
}

} // namespace

SystemInfo::SystemInfo(std::shared_ptr<Tree::Node> node, const QString &boardEeprom, const QString &moduleEeprom)
    : Tree::TreeProcessor(std::move(node))
{
    // This has to come first: systemInfoSet() silently skips a null point, so a value published
    // before the linking would be lost.
    linkDataPoints();
    m_phytecSerialNumber = PhytecSerialNumberLoader(moduleEeprom).load();
    // Needed before publish(), which shows it, and before publishAvailability(), which asks it for
    // the device type.
    m_serialNumber = loadDeviceSerialNumber(boardEeprom);
    m_softwareVersion = std::make_unique<Util::SemVer>(1, 20, 0);
    qCInfo(logCategoryDataSystem) << "Software version is:" << m_softwareVersion->asString();
    publish();
    const auto variant = loadSystemVariant(boardEeprom);
    systemInfoSet(m_systemVariant, variant ? std::optional<int>(*variant) : std::nullopt);
    systemInfoSet(m_softwareVersionText, std::optional<QString>(m_softwareVersion->asString()));
    // Must follow the writing of the variant, since it reads the variant back from the data point.
    publishAvailability();
}

SystemInfo::~SystemInfo() = default;

void SystemInfo::linkDataPoints()
{
    using Tree::ParamClass;
    const auto bound = node();
    m_serialNumberText = Tree::dataPointOf<Tree::StringProcessData>(bound, ParamClass::TavoSerialNumber);
    m_deviceType = Tree::dataPointOf<Tree::EnumProcessData>(bound, ParamClass::TavoDeviceType);
    m_systemVariant = Tree::dataPointOf<Tree::EnumProcessData>(bound, ParamClass::TavoSystemVariant);
    m_softwareVersionText = Tree::dataPointOf<Tree::StringProcessData>(bound, ParamClass::TavoSoftwareVersion);
    m_motorManagementAvail = Tree::dataPointOf<Tree::BoolProcessData>(bound, Tree::Paths::motorManagement(),
        ParamClass::MotorManagementAvail);
    m_hydroPadAvail
        = Tree::dataPointOf<Tree::BoolProcessData>(bound, Tree::Paths::hydroPad(), ParamClass::HydroPadAvail);
    m_automaticPurgeAvail = Tree::dataPointOf<Tree::BoolProcessData>(bound, Tree::Paths::automaticPurge(),
        ParamClass::AutomaticPurgeAvail);
    m_circulationPumpMonitorAvail = Tree::dataPointOf<Tree::BoolProcessData>(bound,
        Tree::Paths::motorManagementFeaturesCirculationPumpMonitor(), ParamClass::CirculationPumpMonitorAvail);
}

// Without a serial number both points are emptied. With one whose device type is unknown, the text
// is still shown and just the type stays empty.
void SystemInfo::publish()
{
    systemInfoSet(m_serialNumberText,
        m_serialNumber ? std::optional<QString>(m_serialNumber->toString()) : std::nullopt);
    systemInfoSet(m_deviceType, m_serialNumber ? m_serialNumber->deviceTypeId() : std::nullopt);
}

// Each flag gets a value: an unknown variant offers nothing.
void SystemInfo::publishAvailability()
{
    // With Trimb2 on a TavoRail all four flags become true; on a TavoEc the motor-management and
    // pump-monitor flags stay true, but hydro pad and purge turn false. Vosk1 on a TavoRail gets
    // the hydro pad alone.
    const std::optional<int> variant = m_systemVariant ? m_systemVariant->content() : std::nullopt;
    const bool fanControl = systemInfoVariantIn(variant, systemInfoFanControlVariants);
    systemInfoSet(m_motorManagementAvail, std::optional<bool>(fanControl));
    systemInfoSet(m_hydroPadAvail,
        std::optional<bool>(isTavoRail()
            && systemInfoVariantIn(variant,
                { Variant::Vosk1, Variant::Trimb1, Variant::Trimb2, Variant::TrimbFDrive1 })));
    systemInfoSet(m_automaticPurgeAvail,
        std::optional<bool>(isTavoRail() && systemInfoVariantIn(variant, { Variant::Trimb2, Variant::TrimbFDrive1 })));
    systemInfoSet(m_circulationPumpMonitorAvail, std::optional<bool>(fanControl));
}

Enum::SystemVariant::Id SystemInfo::systemVariant() const
{
    // The data point is the one place where the variant is kept, so without that point the variant
    // counts as unknown.
    const std::optional<int> variant = m_systemVariant ? m_systemVariant->content() : std::nullopt;
    return static_cast<Enum::SystemVariant::Id>(variant.value_or(Variant::DrunLegacy));
}

namespace {

// A missing point and an empty one both read as not available.
bool systemInfoFlag(const std::shared_ptr<Tree::BoolProcessData> &flag)
{
    return flag && flag->content().value_or(false);
}

} // namespace

bool SystemInfo::isMotorManagementAvailable() const
{
    return systemInfoFlag(m_motorManagementAvail);
}

bool SystemInfo::isHydroPadAvailable() const
{
    return systemInfoFlag(m_hydroPadAvail);
}

bool SystemInfo::isAutomaticPurgeAvailable() const
{
    return systemInfoFlag(m_automaticPurgeAvail);
}

bool SystemInfo::isDeviceType(int deviceType) const
{
    // An empty optional equals no number, so a unit with an unknown device type is neither TavoEc
    // nor TavoRail.
    return m_serialNumber && m_serialNumber->deviceTypeId() == deviceType;
}

bool SystemInfo::isTavoEc() const
{
    return isDeviceType(Enum::DeviceType::TavoEc);
}

bool SystemInfo::isTavoRail() const
{
    return isDeviceType(Enum::DeviceType::TavoRail);
}

bool SystemInfo::isFanDriveTypeAvailable(int fanDriveType) const
{
    switch (fanDriveType) {
    case Enum::FanDriveType::EcFan:
        return isEcFanAvailable();
    case Enum::FanDriveType::AnalogFanDrive:
        return isAnalogFanDriveAvailable();
    case Enum::FanDriveType::FrequencyDrive:
        return isFrequencyDriveAvailable();
    // A number outside the three drive types is refused.
    default:
        return false;
    }
}

// A drive that is not allowed is not replaced by another: on a PellAc1 unit no choice means EC
// fans, which that variant lacks, so the result is empty even though other drives may be allowed
// there.
std::optional<int> SystemInfo::availableFanDriveType(std::optional<int> chosen) const
{
    const int type = chosen.value_or(Enum::FanDriveType::EcFan);
    return isFanDriveTypeAvailable(type) ? std::optional<int>(type) : std::nullopt;
}

bool SystemInfo::isEcFanAvailable() const
{
    switch (systemVariant()) {
    // The one variant here that needs a TavoEc; the next three need a TavoRail.
    case Variant::PellXx1:
        return isTavoEc();
    case Variant::Trimb1:
    case Variant::PellEc2:
    case Variant::Trimb2:
        return isTavoRail();
    // No device type is asked for. As an unknown variant is read as DrunLegacy, a unit with no
    // variant may still run EC fans.
    case Variant::DrunLegacy:
        return true;
    default:
        return false;
    }
}

// Each variant listed here also needs a TavoRail, so an unknown device type rules this drive out,
// even for DrunLegacy.
bool SystemInfo::isAnalogFanDriveAvailable() const
{
    switch (systemVariant()) {
    case Variant::Trimb1:
    case Variant::PellAc1:
    case Variant::TrimbFDrive1:
    case Variant::DrunLegacy:
        return isTavoRail();
    default:
        return false;
    }
}

bool SystemInfo::isFrequencyDriveAvailable() const
{
    // Both variants are also in the analog list under the same device condition, so a unit that
    // may run a frequency drive may run an analog one too.
    switch (systemVariant()) {
    case Variant::PellAc1:
    case Variant::TrimbFDrive1:
        return isTavoRail();
    default:
        return false;
    }
}

} // namespace Data::System
