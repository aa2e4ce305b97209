/*
 * Gives every selectable node a fixed integer key, so that a register can hold a choice of node as
 * a number, and translates in both directions. A file-local builder hands out consecutive keys
 * from 1 as paths are added, so a key follows from the order and the counts of the add calls. Each
 * accessor keeps one finished registry in a function-local static and returns a reference to it.
 * Adding, dropping or reordering an add call shifts the keys of what follows in that registry, up
 * to the next skipTo, and with them the meaning of register values.
 */
#include "maps/next/SourceRegistry.h"

#include "data/tree/Paths.h"

namespace Net::Modbus::Next {

SourceRegistry::SourceRegistry(std::initializer_list<Map::value_type> entries)
    : m_entries(entries)
{
}

void SourceRegistry::insert(int key, const Data::Tree::PurePath &path)
{
    // A key already present takes the new path, so inserting a key twice leaves one entry with the
    // last path.
    m_entries.insert_or_assign(key, path);
}

// The pointer refers into the map itself. It stays valid while the registry lives, even when other
// keys are inserted, but inserting the same key again changes the path it shows.
const Data::Tree::PurePath *SourceRegistry::path(int key) const
{
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

std::optional<int> SourceRegistry::key(const Data::Tree::PurePath &path) const
{
    // The map is ordered by key alone, so a path is found by comparing one entry after another;
    // the ascending order makes the first match the smallest key. An absent path costs a full
    // pass, 576 comparisons in allSensorRegistry.
    for (const auto &[key, candidate] : m_entries) {
        if (candidate == path)
            return key;
    }
    return std::nullopt;
}

namespace {

using Data::Tree::PurePath;
namespace Paths = Data::Tree::Paths;

using IndexedPath = const PurePath &(*)(int);

// The sensor families of the all-sensor registry, in block order.
const IndexedPath sensorFamilies[] = {
    Paths::envSensorsTempSensor,
    Paths::envSensorsPressSensor,
    Paths::envSensorsTempSpSignal,
    Paths::envSensorsPressSpSignal,
    Paths::envSensorsFanCvSignal,
    Paths::envSensorsTempSpOffsetSignal,
    Paths::envSensorsPressSpOffsetSignal,
    Paths::envSensorsHumiditySensor,
    Paths::envSensorsConductivitySensor,
};

// These counts set the width of the key blocks below. A sensorCount of 65 would move the second
// family of allSensorRegistry from keys 65 to 128 to keys 66 to 130.
constexpr int sensorCount = 64;
constexpr int iocInputCount = 5;
constexpr int uioCount = 3;
constexpr int coilCount = 5;
constexpr int fanCount = 24;
constexpr int fanGroupCount = 2;
constexpr int valveCount = 5;

// Fixes the first index at 0, which turns the two-index path function into the one-index form that
// add takes as a family.
const PurePath &uio(int index)
{
    return Paths::envDevicesTxio8ZpeUioUioType1(0, index);
}

// Builds a registry in ascending key order: each family takes the keys after the last one.
class RegistryBuilder
{
public:
    RegistryBuilder &add(const PurePath &path)
    {
        m_registry.insert(m_nextKey++, path);
        return *this;
    }
    // Index i of the family gets the key that was next at the call plus i; a count of 0 uses up no
    // key.
    template<typename Family>
    RegistryBuilder &add(Family family, int count)
    {
        for (int index = 0; index < count; ++index)
            add(family(index));
        return *this;
    }
    // The key must lie beyond those already handed out: going back would make later paths replace
    // earlier ones, since insert overwrites.
    RegistryBuilder &skipTo(int key)
    {
        m_nextKey = key;
        return *this;
    }
    // Moves the entries out of the builder, so this has to be the last call on it.
    SourceRegistry build() { return std::move(m_registry); }

private:
    SourceRegistry m_registry;
    int m_nextKey = 1;
};

// Index i gets key i + 1, so the 64 sensors take keys 1 to 64.
SourceRegistry sensorRegistry(IndexedPath family)
{
    return RegistryBuilder().add(family, sensorCount).build();
}

SourceRegistry digitalInputRegistry()
{
    // The digital inputs take keys 1 to 5 and the uio points 6 to 8.
    return RegistryBuilder().add(Paths::envDevicesIocDigitalInput, iocInputCount).add(uio, uioCount).build();
}

// Digital inputs, then one flag per coil, then the universal points.
SourceRegistry coilFlagRegistry(IndexedPath coilFlag)
{
    // Keys 1 to 5 are the digital inputs, 6 to 10 the flags of coil indices 0 to 4, and 11 to 13
    // the uio points.
    return RegistryBuilder()
        .add(Paths::envDevicesIocDigitalInput, iocInputCount)
        .add(coilFlag, coilCount)
        .add(uio, uioCount)
        .build();
}

} // namespace

const SourceRegistry &emptySourceRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &tempSensorRegistry()
{
    // The language runs this initialiser once, on the first call, even when several threads arrive
    // together.
    static const SourceRegistry registry = sensorRegistry(Paths::envSensorsTempSensor);
    return registry;
}

const SourceRegistry &pressSensorRegistry()
{
    static const SourceRegistry registry = sensorRegistry(Paths::envSensorsPressSensor);
    return registry;
}

const SourceRegistry &humiditySensorRegistry()
{
    static const SourceRegistry registry = sensorRegistry(Paths::envSensorsHumiditySensor);
    return registry;
}

const SourceRegistry &conductivitySensorRegistry()
{
    static const SourceRegistry registry = sensorRegistry(Paths::envSensorsConductivitySensor);
    return registry;
}

const SourceRegistry &tempSpSignalRegistry()
{
    static const SourceRegistry registry = sensorRegistry(Paths::envSensorsTempSpSignal);
    return registry;
}

// Has the same keys and paths as tempSpSignalRegistry but is an object of its own, so the two
// translate alike while their addresses differ.
const SourceRegistry &tempSpSignalRegistry2()
{
    static const SourceRegistry registry = sensorRegistry(Paths::envSensorsTempSpSignal);
    return registry;
}

const SourceRegistry &pressSpSignalRegistry()
{
    static const SourceRegistry registry = sensorRegistry(Paths::envSensorsPressSpSignal);
    return registry;
}

const SourceRegistry &fanCvSignalRegistry()
{
    static const SourceRegistry registry = sensorRegistry(Paths::envSensorsFanCvSignal);
    return registry;
}

// Equal in content to fanCvSignalRegistry, in a separate instance.
const SourceRegistry &fanCvSignalRegistry2()
{
    static const SourceRegistry registry = sensorRegistry(Paths::envSensorsFanCvSignal);
    return registry;
}

const SourceRegistry &tempSpOffsetSignalRegistry()
{
    static const SourceRegistry registry = sensorRegistry(Paths::envSensorsTempSpOffsetSignal);
    return registry;
}

const SourceRegistry &pressSpOffsetSignalRegistry()
{
    static const SourceRegistry registry = sensorRegistry(Paths::envSensorsPressSpOffsetSignal);
    return registry;
}

const SourceRegistry &allSensorRegistry()
{
    // One builder serves all families, so the keys run on from block to block: family f at index
    // i, both counted from 0, gets 64 * f + i + 1. The humidity sensors, with f = 7, take 449 to
    // 512, and the last key is 576. Reordering sensorFamilies would reassign whole blocks.
    static const SourceRegistry registry = [] {
        RegistryBuilder builder;
        for (const IndexedPath family : sensorFamilies)
            builder.add(family, sensorCount);
        return builder.build();
    }();
    return registry;
}

const SourceRegistry &digitalInputSourceRegistry()
{
    static const SourceRegistry registry = digitalInputRegistry();
    return registry;
}

// Equal in content to digitalInputSourceRegistry, in a separate instance.
const SourceRegistry &digitalInputSourceRegistry2()
{
    static const SourceRegistry registry = digitalInputRegistry();
    return registry;
}

const SourceRegistry &analogInputSourceRegistry()
{
    static const SourceRegistry registry
        = RegistryBuilder().add(Paths::envDevicesIocAnalogInput, iocInputCount).add(uio, uioCount).build();
    return registry;
}

const SourceRegistry &digitalFanLockSourceRegistry()
{
    // The two groups of coil flags are not adjacent: the HRC fan locks take keys 6 to 10, the uio
    // points 11 to 13, and the free-cooling fan locks 14 to 18.
    static const SourceRegistry registry
        = RegistryBuilder()
              .add(Paths::envDevicesIocDigitalInput, iocInputCount)
              .add(Paths::flowControlRegulationHrcOperationForCoilHrcFanLockActive, coilCount)
              .add(uio, uioCount)
              .add(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingFanLockActive, coilCount)
              .build();
    return registry;
}

const SourceRegistry &hrcReleaseSourceRegistry()
{
    static const SourceRegistry registry
        = coilFlagRegistry(Paths::flowControlRegulationHrcOperationForCoilHrcReleaseActive);
    return registry;
}

const SourceRegistry &hrcRequestSourceRegistry()
{
    static const SourceRegistry registry
        = coilFlagRegistry(Paths::flowControlRegulationHrcOperationForCoilHrcRequestHrcRequestActive);
    return registry;
}

const SourceRegistry &digitalSignalSourceRegistry()
{
    // Single points and blocks share one run of keys: inputs 1 to 5, the three single flags 6 to
    // 8, thresholds 9 to 13, HRC releases 14 to 18, group alarms 19 to 22, uio points 23 to 25,
    // and the last five flags 26 to 30.
    static const SourceRegistry registry
        = RegistryBuilder()
              .add(Paths::envDevicesIocDigitalInput, iocInputCount)
              .add(Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive())
              .add(Paths::motorManagementFeaturesDiagnosisAllReglWarningActive())
              .add(Paths::motorManagementFeaturesDiagnosisMotorReglOperationActive())
              .add(Paths::motorManagementFeaturesThresholdForCoilThresholdActive, coilCount)
              .add(Paths::flowControlRegulationHrcOperationForCoilHrcReleaseActive, coilCount)
              .add(Paths::motorManagementFeaturesDiagnosisTempGroupAlarm())
              .add(Paths::motorManagementFeaturesDiagnosisPressGroupAlarm())
              .add(Paths::motorManagementFeaturesDiagnosisHumidityGroupAlarm())
              .add(Paths::motorManagementFeaturesDiagnosisSpreadGroupAlarm())
              .add(uio, uioCount)
              .add(Paths::hydroPadRegulationPadDrainValveClose())
              .add(Paths::hydroPadFeaturesDiagnosisHydroReglOperationActive())
              .add(Paths::flowControlFeaturesDiagnosisOneFreeCoolingValveOperationActive())
              .add(Paths::automaticPurgeRegulationPurgeValveOpen())
              .add(Paths::automaticPurgeFeaturesDiagnosisConductivityWarningActive())
              .build();
    return registry;
}

// Keys 38 to 45 are left free; the valves start at 46.
const SourceRegistry &analogSignalSourceRegistry()
{
    // The fans end at key 37. After the gap come the bypass valves at 46 to 50, the HRC valves at
    // 51 to 55, the fan drives at 56 and 57, the uio points at 58 to 60, the pad wetting valve at
    // 61, the free-cooling valves at 62 to 66 and the split wetting valve at 67.
    static const SourceRegistry registry
        = RegistryBuilder()
              .add(Paths::envDevicesIocAnalogInput, iocInputCount)
              .add(Paths::motorManagementRegulationForCoilFanCv, coilCount)
              .add(Paths::motorManagementRegulationForFanGroupFanCv, fanGroupCount)
              .add(Paths::motorManagementFeaturesSubcoolerSubcoolerFanCv())
              .add(Paths::motorManagementRegulationForFanFanCv, fanCount)
              .skipTo(46)
              .add(Paths::flowControlRegulationForBypassValveBypassValvePos, valveCount)
              .add(Paths::flowControlRegulationForHrcValveHrcValvePos, valveCount)
              .add(Paths::motorManagementFeaturesAnalogFanDriveForFanGroupFanDriveCv, fanGroupCount)
              .add(uio, uioCount)
              .add(Paths::hydroPadRegulationPadWettingValvePadWettingValveCv())
              .add(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingValveFreeCoolingValveCv, coilCount)
              .add(Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSection1PadWettingValvePadWettingValveCv())
              .build();
    return registry;
}

const SourceRegistry &wetBulbTempSourceRegistry()
{
    // The ambient temperature is key 1, the wet-bulb temperature key 2.
    static const SourceRegistry registry
        = RegistryBuilder().add(Paths::heatExchangerAmbientTemp()).add(Paths::heatExchangerWetBulbTemp()).build();
    return registry;
}

} // namespace Net::Modbus::Next
