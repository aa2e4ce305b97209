/*
 * Runs one EC fan over Modbus as three sequences of numbered steps: connect reads what the fan is,
 * init writes the configuration, and operate goes round, refreshing due regions and writing
 * changed settings. One call takes at most one step, so no call waits for a transfer. Data point
 * changes reach the setters, which store the value in the image and the published copy and call
 * the codec for the region that operate later writes. Values read go the other way, from the
 * region through the codec into the image.
 */
#include "env/act/fan/StdEcFan.h"

#include "data/enum/FanRotationDirection.h"
#include "data/fan/FanCatalogueEntry.h"
#include "data/fan/FanDao.h"
#include "data/fan/FanProfile.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/fan/FanRegion.h"
#include "env/act/pump/ValueWrites.h"
#include "util/Disconnector.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

#include <algorithm>
#include <limits>

namespace Env::Act::Fan {

using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;

namespace {

constexpr int distributionCount = 8;
// Kinds of a region transfer.
constexpr int read = 0;
constexpr int write = 1;
// A region is given up after this many failed transfers in a row plus one.
constexpr int retriesPerRegion = 4;
// connectStep() has no case for this number: its last steps return 44, and advance() then reports
// Done.
constexpr int connectDone = 44;
constexpr int connectFailed = 45;
constexpr int initDone = 29;
constexpr int initFailed = 30;
// Reached only from step 46, after a reset write with a non-zero reset value, and the operate
// sequence's only way to Done. An ordinary pass goes from step 47 back to 0 and stays Busy.
constexpr int operateReinit = 48;
constexpr int operateFailed = 49;
// Base direction of a fan whose direction register is not read, see connect step 16.
constexpr int unknownDirection = 255;

// Rpm and percent values go only into data points of that unit; others are emptied.
void setInUnit(const std::shared_ptr<Float64ProcessData> &point, UnitType::Id unit, const std::optional<double> &value)
{
    if (!point)
        return;
    point->setContent(point->unitTypeId() == unit ? value : std::nullopt);
}

// A wait step's success action: the codec, then the given step.
template<typename Codec>
auto decodeThen(int next, Codec codec)
{
    // The codec runs before the next step number is returned, so the following step can already
    // branch on the decoded image.
    return [next, codec] {
        codec();
        return next;
    };
}

std::optional<double> contentInUnit(const std::shared_ptr<Float64ProcessData> &point, UnitType::Id unit)
{
    // A missing point, a point in another unit and an empty one all read as no value, so callers
    // need a single test.
    if (!point || point->unitTypeId() != unit)
        return std::nullopt;
    return point->content();
}

} // namespace

#define STD_DEBUG qCDebug(logCategoryEnvActFanStdEcFan) << "(" << fanId() << ")"
#define STD_WARNING qCWarning(logCategoryEnvActFanStdEcFan) << "(" << fanId() << ")"
#define FAN_DEBUG qCDebug(logCategoryEnvActFanStdEcFan) << "Fan " << fanId() << ":"
#define FAN_WARNING qCWarning(logCategoryEnvActFanStdEcFan) << "Fan " << fanId() << ":"
// Builds the text without logging it, so that updateFanSpec() can compare it with the last one.
#define FAN_TEXT(...) Util::debugText("Fan ", fanId(), ":", __VA_ARGS__)

// The order of the calls matters. The regions must stand before the fan cv and the rotation
// direction are connected, because connecting takes over the current content and calls the codec
// for their regions. The distribution points must be looked up before the backup is worked out
// from them.
StdEcFan::StdEcFan(std::shared_ptr<Data::Tree::Node> node, Data::Fan::FanDao *fanDao,
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, int serverAddress, int fanId,
    Data::Evt::EventManager *eventManager, std::optional<Password> password, const Timing &timing)
    : EcFan(std::move(port), serverAddress, fanId, eventManager, password, timing)
    , TreeProcessor(node)
    , m_fanDao(fanDao)
{
    using Data::Tree::dataPointOf;
    m_curPolicySpeedMax = dataPointOf<Float64ProcessData>(node, ParamClass::CurPolicyEcFanSpeedMax);
    m_curPolicySpeedMin = dataPointOf<Float64ProcessData>(node, ParamClass::CurPolicyEcFanSpeedMin);
    m_curPolicyCvMin = dataPointOf<Float64ProcessData>(node, ParamClass::CurPolicyEcFanCvMin);
    m_curSpeedMaxLimit = dataPointOf<Float64ProcessData>(node, ParamClass::CurEcFanSpeedMaxLimit);
    m_speedCurMax = dataPointOf<Float64ProcessData>(node, ParamClass::EcFanSpeedCurMax);
    m_speedPercent = dataPointOf<Float64ProcessData>(node, ParamClass::EcFanSpeedPercent);
    m_speedRpm = dataPointOf<Float64ProcessData>(node, ParamClass::EcFanSpeedRpm);
    m_speedMaxParam = dataPointOf<Data::Tree::Float64Param>(node, ParamClass::EcFanSpeedMax);
    m_speedMinParam = dataPointOf<Data::Tree::Float64Param>(node, ParamClass::EcFanSpeedMin);

    if (m_curPolicySpeedMax) {
        // Kept as an object of its own, so that the destructor can cut the connection before it
        // empties the data points.
        m_curPolicySpeedMaxLink = std::make_unique<Util::Disconnector>(connect(m_curPolicySpeedMax.get(),
            &Float64ProcessData::contentChanged, this, &StdEcFan::onCurPolicyEcFanSpeedMaxChanged));
    }
    if (m_curPolicySpeedMin) {
        m_curPolicySpeedMinLink = std::make_unique<Util::Disconnector>(connect(m_curPolicySpeedMin.get(),
            &Float64ProcessData::contentChanged, this, &StdEcFan::onCurPolicyEcFanSpeedMinChanged));
    }
    setupRegions();
    connectFanCv();
    connectFanRotationDirection();
    m_image.distribution = QVector<quint16>(distributionCount, 0);
    connectModulationLevelDistributions();
    updateModulationLevelDistributionBackup();
    connect(this, &EcFan::maxRpmLimitChanged, this, &StdEcFan::setCurEcFanSpeedMaxLimit);
    connect(this, &EcFan::maxRpmChanged, this, &StdEcFan::setCurEcFanSpeedMax);
    connect(this, &EcFan::fanStateChanged, this, &StdEcFan::onFanStateChanged);
    // Works out the first value; later ones follow from the change signals of the two limits.
    updateCurPolicyEcFanCvMin();
}

// What the fan published goes with it: until the next fan or drive on its node tells them, its
// speeds and limits read no value.
StdEcFan::~StdEcFan()
{
    // Cut first: emptying a limit could otherwise run updateCurPolicyEcFanCvMin() on a fan that is
    // being destroyed.
    m_curPolicySpeedMaxLink.reset();
    m_curPolicySpeedMinLink.reset();
    Pump::clearValues({ m_curPolicySpeedMax.get(), m_curPolicySpeedMin.get(), m_curPolicyCvMin.get(),
        m_curSpeedMaxLimit.get(), m_speedCurMax.get(), m_speedPercent.get(), m_speedRpm.get() });
}

// Null for an index outside the table; the sequences index m_regions directly with the region
// constants instead.
FanRegion *StdEcFan::region(int index) const
{
    return index >= 0 && index < int(m_regions.size()) ? m_regions[index].get() : nullptr;
}

// --- Construction and configuration ------------------------------------------------------------

void StdEcFan::setupRegions()
{
    m_regions.clear();
    // A region's index is its row in the table, so the order of the rows must match the region
    // constants such as PasswordHold.
    for (const RegionConfig &row : regionTable()) {
        const auto type = row.kind == InputRegion ? QModbusDataUnit::InputRegisters : QModbusDataUnit::HoldingRegisters;
        m_regions.push_back(std::make_unique<FanRegion>(row.kind, row.name,
            QModbusDataUnit(type, row.start, QVector<quint16>(row.count, 0)), row.refreshMs, row.secret));
        // A new request calls wake(), while setDue() is silent: regions whose period has run out
        // are found by markDueRegions().
        connect(m_regions.back().get(), &FanRegion::requested, this, &EcFan::wake);
    }
    // A sequence called before its reset reports failure.
    m_connectStep = connectFailed;
    m_initStep = initFailed;
    m_operateStep = operateFailed;
    m_stopStep = 2;
    m_waitRegion = nullptr;
    m_codec.convert_to_region_password();
    m_codec.convert_to_region_control_modes();
    m_codec.convert_to_region_save_setp();
    m_codec.convert_to_region_ramp_times();
    m_codec.convert_to_region_reset();
    // Requested from the start, so that the first operate pass reads both where the fan has the
    // sensor, whatever their refresh period.
    m_regions[VibrationLimitsHold]->setStatusFlag(true);
    m_regions[VibrationSensorIn]->setStatusFlag(true);
}

void StdEcFan::connectFanCv()
{
    m_fanCv = Data::Tree::dataPointOf<Float64ProcessData>(node(),
        Data::Tree::Paths::motorManagementRegulationForFanFanCv(nodeSubidx()), ParamClass::FanCv);
    if (!m_fanCv)
        return;
    // The connection reports later changes only, so the present content is taken over here.
    setFanCv(m_fanCv->content(), std::nullopt);
    connect(m_fanCv.get(), &Float64ProcessData::contentChanged, this, &StdEcFan::setFanCv);
}

void StdEcFan::connectFanRotationDirection()
{
    m_rotationDirection = Data::Tree::dataPointOf<Data::Tree::EnumProcessData>(node(),
        Data::Tree::Paths::motorManagementRegulationForFan(nodeSubidx()), ParamClass::FanRotationDirection);
    if (!m_rotationDirection)
        return;
    setFanRotationDirection(m_rotationDirection->content(), std::nullopt);
    connect(m_rotationDirection.get(), &Data::Tree::EnumProcessData::contentChanged, this,
        &StdEcFan::setFanRotationDirection);
}

void StdEcFan::connectModulationLevelDistributions()
{
    m_distributionPoints.clear();
    for (int j = 0; j < distributionCount; ++j) {
        // fanId() counts from 1 and the path from 0: fan 1 is looked up as 0.
        auto point = Data::Tree::dataPointOf<Data::Tree::Int64ProcessData>(node(),
            Data::Tree::Paths::motorManagementFeaturesPredictiveMaintenanceForFanModulationLevelDistribution8(
                fanId() - 1, j),
            ParamClass::EcFanModulationLevelDistribution);
        if (point) {
            connect(point.get(), &Data::Tree::Int64ProcessData::contentChanged, this,
                &StdEcFan::onModulationLevelDistributionChanged);
        }
        // A missing point is stored as null, so that the list keeps its eight entries in level
        // order.
        m_distributionPoints.push_back(std::move(point));
    }
}

void StdEcFan::updateModulationLevelDistributionBackup()
{
    QVector<quint16> backup(distributionCount, 0);
    for (int j = 0; j < distributionCount; ++j) {
        const auto &point = m_distributionPoints.at(j);
        const auto hours = point ? point->content() : std::nullopt;
        // One register count stands for three of the data point, with the remainder dropped: 300
        // gives 100, and so does 301. The mask keeps the low 16 bits that fit a register, and a
        // missing or empty point counts as 0.
        backup[j] = hours ? quint16((*hours / 3) & 0xFFFF) : 0;
    }
    m_image.distributionBackup = backup;
    m_published.distributionBackup = backup;
    m_codec.convert_to_region_modulation_level_distribution_1();
    m_codec.convert_to_region_modulation_level_distribution();
    // The crc is converted last, once the values have been brought into their regions.
    m_codec.convert_to_region_modulation_level_distribution_crc();
}

// The settings are brought into the image before the codec fills the regions, which could
// otherwise still carry values read from the fan earlier.
void StdEcFan::prepareConfiguration()
{
    restoreDefaultSettings();
    copySettingsToImage();
    m_codec.convert_to_region_speed_setp_src();
    m_codec.convert_to_region_bypass();
    m_codec.convert_to_region_shedding();
    m_codec.convert_to_region_password();
    m_codec.convert_to_region_control_modes();
    m_codec.convert_to_region_save_setp();
    m_codec.convert_to_region_ramp_times();
}

void StdEcFan::publishValues()
{
    publishRegisterImage();
    m_publishedProtocolFamily = m_protocolFamily;
    sayUnknownSpeedLimits();
}

// Tells a known standstill: 0 %, and 0 rpm if the maximum speed is known.
void StdEcFan::clearSpeed()
{
    m_image.speed = 0;
    updateSpeedDataPoints(0.0F);
}

// Tells no speed at all: the image is set to 0, but both data points are emptied.
void StdEcFan::forgetSpeed()
{
    m_image.speed = 0;
    updateSpeedDataPoints(std::nullopt);
}

// Judged from what the fan told while connecting. While the identification is 0, unread or
// unreadable, the features that depend on it are off.
bool StdEcFan::isFeatureSupported(Feature feature) const
{
    const quint16 n = m_image.identification;
    switch (feature) {
    case VibrationSensor:
    case MotorStatusUnfiltered:
    case WarningsUnfiltered:
        return m_protocolFamily == 0 && (n == 19 || n == 24);
    case AltSerialNumber:
        return m_protocolFamily == 1 && n == 9;
    case RemainingLifetime:
        return m_protocolFamily == 1 && m_image.vtNumber.version() == 4;
    case BreakFree:
        return n > 7;
    }
    return false;
}

// --- Setters -----------------------------------------------------------------------------------

void StdEcFan::setSpeedSetpoint(float value)
{
    // This setter and those down to setResetValue() write the published copy as well as the image,
    // so that the two agree without waiting for the next publishValues(). The codec call then
    // brings the setting into its register region. The speed setpoint is a fraction, with 1.0 for
    // full speed.
    m_published.speedSetp = value;
    m_image.speedSetp = value;
    m_codec.convert_to_region_speed_setp();
}

void StdEcFan::setMaxRpm(float value)
{
    m_published.maxRpm = value;
    m_image.maxRpm = value;
    m_codec.convert_to_region_rpm_max();
}

void StdEcFan::setBypassOn(int value)
{
    m_published.failOpMode = value != 0;
    m_image.failOpMode = value != 0;
    m_codec.convert_to_region_bypass();
}

void StdEcFan::setBypassSpeed(float value)
{
    // A fraction, as setBypassCv() passes it on. It shares the codec call with setBypassOn(), so
    // changing either converts the whole bypass region.
    m_published.failSafeSetp = value;
    m_image.failSafeSetp = value;
    m_codec.convert_to_region_bypass();
}

void StdEcFan::setSheddingOn(int value)
{
    m_published.sheddingOn = value != 0;
    m_image.sheddingOn = value != 0;
    m_codec.convert_to_region_shedding();
}

void StdEcFan::setSheddingCount(int value)
{
    m_published.sheddingCount = quint32(value);
    m_image.sheddingCount = quint32(value);
    m_codec.convert_to_region_shedding();
}

void StdEcFan::setSpeedSetpointSource(int value)
{
    m_published.speedSetpSrc = quint16(value);
    m_image.speedSetpSrc = quint16(value);
    m_codec.convert_to_region_speed_setp_src();
}

void StdEcFan::setResetValue(int value)
{
    // A non-zero value, once written, leads the operate sequence through step 46 to its end;
    // finishReset() then puts it back to 0.
    m_published.resetValue = quint16(value);
    m_image.resetValue = quint16(value);
    m_codec.convert_to_region_reset();
}

void StdEcFan::setRotationDirection(int value)
{
    // The direction and its setpoint are worked out in the published copy and copied back into the
    // image, the reverse of the other setters. The codec call must come after the copying.
    applyRotationDirection(value);
    m_image.rotationDirection = m_published.rotationDirection;
    m_image.dirSetp = m_published.dirSetp;
    m_codec.convert_to_dir_setp();
}

// Percent becomes a fraction: 55 gives 0.55. The second argument is there to match the change
// signal and is not used.
void StdEcFan::setFanCv(const std::optional<double> &newContent, const std::optional<double> &)
{
    // An empty control value runs the fan at full speed.
    setSpeedSetpoint(float(newContent ? *newContent / 100.0 : 1.0));
}

void StdEcFan::setFanRotationDirection(const std::optional<int> &newContent, const std::optional<int> &)
{
    // Backward gives 2; another direction or an empty content gives 1.
    setRotationDirection(newContent == int(Data::Enum::FanRotationDirection::Backward) ? 2 : 1);
}

void StdEcFan::onModulationLevelDistributionChanged()
{
    // The eight values are worked out again together, because the slot is not told which point
    // changed.
    updateModulationLevelDistributionBackup();
}

// --- Speed policy and catalogue ----------------------------------------------------------------

void StdEcFan::updateFanSpec()
{
    // Set while connecting, so the lookup has to come after the connect sequence; resetOperate()
    // sees to that.
    const Data::Fan::VtNumber vt = m_image.vtNumber;
    m_fanSpec = m_fanDao ? m_fanDao->findFanSpec(vt) : nullptr;
    const QString line = !m_fanSpec   ? FAN_TEXT("found no compatible FanSpec for", vt)
        : m_fanSpec->vtNumber() == vt ? FAN_TEXT("found exact FanSpec for", vt)
                                      : FAN_TEXT("found compatible FanSpec", m_fanSpec->vtNumber(), "for", vt);
    // This runs at each reset of the operate sequence, so the line is logged only when it differs
    // from the last one.
    if (line != m_fanSpecLine) {
        m_fanSpecLine = line;
        if (m_fanSpec)
            qCInfo(logCategoryEnvActFanStdEcFan).noquote() << line;
        else
            qCWarning(logCategoryEnvActFanStdEcFan).noquote() << line;
    }
    // Both calls build on the catalogue entry just found: the minimum speed comes from it, and the
    // profile is judged against it.
    updateSpeedPolicies();
    updateProfileState();
}

void StdEcFan::setFanProfile(std::shared_ptr<Data::Fan::FanProfile> profile)
{
    // A null profile hands the maximum speed back to the parameter.
    m_fanProfile = std::move(profile);
    updateSpeedPolicies();
}

void StdEcFan::updateSpeedPolicies()
{
    updateSpeedMaxPolicy();
    updateSpeedMinPolicy();
}

// There are two ways to fit: the profile matches the catalogue entry, or it has the same vt number
// as the fan, whatever the version, and its maximum speed is within the fan's own limit. With a
// limit of 1600 rpm a profile of 1500 passes by the second way and one of 1700 does not.
bool StdEcFan::isFanProfileCompatible() const
{
    if (!m_fanProfile)
        return false;
    const Data::Fan::VtNumber profileVt(*m_fanProfile->fanSpecRaw());
    if (m_fanSpec && m_fanProfile->isCompatible(*m_fanSpec)) {
        FAN_DEBUG << "FanProfile [" << profileVt << "] is fully compatible";
        return true;
    }
    // What the fan told, not yet published when the check runs in its sequence.
    if (profileVt.number() == m_image.vtNumber.number()) {
        const double rpmMax = m_fanProfile->rpmMax();
        const double limit = double(m_image.maxRpmLimit);
        if (rpmMax <= limit) {
            FAN_DEBUG << "FanProfile [" << profileVt << "] is backward compatible with fan's max rpm limit: " << limit;
            return true;
        }
        FAN_DEBUG << "Maximum speed " << rpmMax << " exceeded fan's maximum limit [" << limit << "]";
        return false;
    }
    FAN_DEBUG << "FanProfile [" << profileVt << "] is not compatible with fan [" << m_image.vtNumber << "]";
    return false;
}

void StdEcFan::updateProfileState()
{
    FAN_DEBUG << "updateProfileState";
    // A limit of 0 would reject every profile: until the fan has told its own, nothing is judged.
    if (!m_maxRpmLimitTold) {
        FAN_DEBUG << "the profile is checked once the fan has told its maximum speed limit";
        return;
    }
    // Stays false without a profile, so that removing the profile also ends the problem at the
    // next check.
    bool problem = false;
    if (m_fanProfile) {
        const Data::Fan::VtNumber profileVt(*m_fanProfile->fanSpecRaw());
        // A known catalogue entry decides alone here; the fan's own limit is consulted only when
        // there is none.
        if (m_fanSpec) {
            if (!m_fanProfile->isCompatible(*m_fanSpec)) {
                FAN_WARNING << "FanProfile [" << profileVt << "] incompatible with FanSpec [" << m_fanSpec->vtNumber()
                            << "]";
                problem = true;
            }
        } else if (isFanProfileCompatible()) {
            FAN_DEBUG << "FanProfile [" << profileVt
                      << "] is backward compatible with fan's max rpm limit: " << m_image.maxRpmLimit << " and "
                      << m_image.vtNumber;
        } else {
            FAN_WARNING << "FanProfile [" << profileVt << "] cannot be used with unknown FanSpec";
            problem = true;
        }
    }
    updateProfileEvent(problem);
}

void StdEcFan::updateSpeedMaxPolicy()
{
    // The maximum speed has one source at a time: the profile if there is one, else the parameter.
    FAN_DEBUG << "updateSpeedMaxPolicy";
    if (!m_fanProfile) {
        if (!m_speedMaxParam)
            return;
        setEcFanSpeedMax(m_speedMaxParam->content(), std::nullopt);
        // This method runs repeatedly, and the test keeps a second connection from being made,
        // which would set the speed twice for one change.
        if (!m_speedMaxConnection) {
            m_speedMaxConnection = connect(m_speedMaxParam.get(), &Data::Tree::Float64Param::contentChanged, this,
                &StdEcFan::setEcFanSpeedMax);
        }
        return;
    }
    // From now on a change of the parameter must not override the profile.
    disconnect(m_speedMaxConnection);
    m_speedMaxConnection = {};
    // An unsuitable profile leaves the maximum speed as it was; the parameter does not step in for
    // it.
    if (isFanProfileCompatible())
        setCurPolicyEcFanSpeedMax(m_fanProfile->rpmMax());
}

void StdEcFan::updateSpeedMinPolicy()
{
    FAN_DEBUG << "updateSpeedMinPolicy";
    if (!m_fanSpec) {
        // Once connected, the parameter keeps the minimum up to date through its signal, so it is
        // not read again here.
        if (!m_speedMinParam || m_speedMinConnection)
            return;
        setEcFanSpeedMin(m_speedMinParam->content(), std::nullopt);
        m_speedMinConnection = connect(m_speedMinParam.get(), &Data::Tree::Float64Param::contentChanged, this,
            &StdEcFan::setEcFanSpeedMin);
        return;
    }
    // The catalogue entry takes over from the parameter, as the profile does for the maximum.
    disconnect(m_speedMinConnection);
    m_speedMinConnection = {};
    setCurPolicyEcFanSpeedMin(m_fanSpec->rpmMin());
}

void StdEcFan::setEcFanSpeedMax(const std::optional<double> &newContent, const std::optional<double> &)
{
    FAN_DEBUG << "setEcFanSpeedMax:" << newContent;
    // An emptied parameter leaves the last maximum in force.
    if (!newContent)
        return;
    const double limit = double(maxRpmLimit());
    const double value = *newContent;
    // A limit of 0 is one the fan has not told, so there is nothing to compare with. A value above
    // the limit is logged and still passed on unchanged.
    if (limit > 0 && value > limit) {
        FAN_DEBUG << "setEcFanSpeedMax [" << value << "] Limit exceeds the fan's maximum limit [" << limit << "]";
    }
    FAN_DEBUG << "setEcFanSpeedMax current max rpm limit [" << limit << "]. Setting Fan's current max rpm to [" << value
              << "]";
    setCurPolicyEcFanSpeedMax(value);
}

void StdEcFan::setEcFanSpeedMin(const std::optional<double> &newContent, const std::optional<double> &)
{
    if (newContent)
        setCurPolicyEcFanSpeedMin(*newContent);
}

void StdEcFan::setCurPolicyEcFanSpeedMax(double value)
{
    // The value goes both to the fan's setting and to the data point, whose change signal then has
    // the minimum control value worked out again.
    setMaxRpm(float(value));
    FAN_DEBUG << "setCurPolicyEcFanSpeedMax: " << m_curPolicySpeedMax << "-->" << value;
    setInUnit(m_curPolicySpeedMax, UnitType::Rpm, value);
}

void StdEcFan::setCurPolicyEcFanSpeedMin(double value)
{
    FAN_DEBUG << "setCurPolicyEcFanSpeedMin: " << m_curPolicySpeedMin << "-->" << value;
    // The minimum is published but sets no register; it takes effect through the minimum control
    // value worked out from it.
    setInUnit(m_curPolicySpeedMin, UnitType::Rpm, value);
}

void StdEcFan::onCurPolicyEcFanSpeedMaxChanged()
{
    updateCurPolicyEcFanCvMin();
}

void StdEcFan::onCurPolicyEcFanSpeedMinChanged()
{
    updateCurPolicyEcFanCvMin();
}

void StdEcFan::updateCurPolicyEcFanCvMin()
{
    setInUnit(m_curPolicyCvMin, UnitType::Percent, computeCurPolicyEcFanCvMin());
}

std::optional<double> StdEcFan::computeCurPolicyEcFanCvMin() const
{
    const auto max = contentInUnit(m_curPolicySpeedMax, UnitType::Rpm);
    const auto min = contentInUnit(m_curPolicySpeedMin, UnitType::Rpm);
    // A limit not told yet is said by sayUnknownSpeedLimits.
    if (!max || !min)
        return std::nullopt;
    // Equal limits are refused too, as they leave no range to control.
    if (*max <= *min) {
        qCWarning(logCategoryEnvActFanStdEcFan)
            << m_curPolicySpeedMax << "is less or equal than" << m_curPolicySpeedMin;
        return std::nullopt;
    }
    // A minimum of 300 rpm with a maximum of 1500 rpm gives 20 %. A negative minimum is cut to 0.
    return std::clamp(*min / *max * 100.0, 0.0, 100.0);
}

// A limit that no parameter, profile or catalogue entry has given by the time the fan has had its
// chance to tell its own (an operate pass, or a failure) is said once, until it is known again: a
// build, where nothing is told yet, and a rebuild every few moments say nothing.
void StdEcFan::sayUnknownSpeedLimits()
{
    if (!hasToldFanError())
        return;
    // The flag follows the state in both directions, so a limit that becomes known and is lost
    // again is reported again.
    const auto say = [](const std::shared_ptr<Float64ProcessData> &limit, bool &said) {
        const bool unknown = !contentInUnit(limit, UnitType::Rpm);
        if (unknown && !said)
            qCWarning(logCategoryEnvActFanStdEcFan) << limit << "is unknown";
        said = unknown;
    };
    say(m_curPolicySpeedMax, m_speedMaxUnknownSaid);
    say(m_curPolicySpeedMin, m_speedMinUnknownSaid);
}

void StdEcFan::updateSpeedDataPoints(std::optional<float> speed)
{
    // A speed of 0.5 gives 50 % and, with a maximum of 1500 rpm, 750 rpm. Without a known maximum
    // the rpm point is emptied while the percent point still gets its value.
    setInUnit(m_speedPercent, UnitType::Percent, speed ? std::optional<double>(double(*speed) * 100.0) : std::nullopt);
    const auto max = contentInUnit(m_curPolicySpeedMax, UnitType::Rpm);
    setInUnit(m_speedRpm, UnitType::Rpm, speed && max ? std::optional<double>(double(*speed) * *max) : std::nullopt);
}

void StdEcFan::onFanStateChanged()
{
    FAN_DEBUG << "fanStateChanged = " << int(published().connectionState);
    // operational() may have changed with the state, so both speeds are told again: filled once
    // the fan is operational, emptied when it no longer is.
    setCurEcFanSpeedMaxLimit(maxRpmLimit());
    setCurEcFanSpeedMax(maxRpm());
}

// Before the fan is operational the image holds the settings the controller means to write, not
// what the fan runs with; a lost fan runs with nothing the controller knows.
void StdEcFan::setCurEcFanSpeedMaxLimit(float value)
{
    FAN_DEBUG << "maxRpmLimitChanged = " << value;
    setInUnit(m_curSpeedMaxLimit, UnitType::Rpm, operational() ? std::optional<double>(value) : std::nullopt);
}

void StdEcFan::setCurEcFanSpeedMax(float value)
{
    FAN_DEBUG << "maxRpmChanged = " << value;
    setInUnit(m_speedCurMax, UnitType::Rpm, operational() ? std::optional<double>(value) : std::nullopt);
}

// --- Sequences ---------------------------------------------------------------------------------

int StdEcFan::processStop()
{
    // This fan has no stop steps: nothing is written, and the caller gets the failure at once.
    return Failed;
}

void StdEcFan::resetConnect()
{
    m_connectStep = 0;
}

void StdEcFan::resetInit()
{
    m_initStep = 0;
}

void StdEcFan::resetOperate()
{
    m_operateStep = 0;
    updateFanSpec();
}

void StdEcFan::resetStop()
{
    m_stopStep = 0;
}

// The final steps are tested before anything runs, so a sequence that reaches one reports Busy
// once more and its outcome on the next call. A negative result from the step means wait: the
// number stays as it is, and the same step runs again next time.
int StdEcFan::advance(int &step, int done, int failed, int (StdEcFan::*run)(int))
{
    if (step == done)
        return Done;
    if (step == failed)
        return Failed;
    const int next = (this->*run)(step);
    if (next >= 0) {
        step = next;
        stepTaken();
    }
    return Busy;
}

int StdEcFan::startTransfer(int kind, int index, int next)
{
    // Remembered for the wait step, which reads the outcome from it; a start step must therefore
    // lead straight to its own wait step.
    m_waitRegion = m_regions[index].get();
    region_execute(kind, m_waitRegion);
    return next;
}

int StdEcFan::startIfDue(int kind, int index, int wait, int skip)
{
    // The skip number has to point past the wait step, which would otherwise look at the region of
    // an earlier transfer.
    return m_regions[index]->isDueOrRequested() ? startTransfer(kind, index, wait) : skip;
}

// Turns the outcome of the last started transfer into the next step. Success runs the action,
// which returns the step. Errors one to four go back to the retry step, and the fifth in a row
// goes to the failure step. That number decides whether the sequence ends or just passes over the
// region.
template<typename Action>
int StdEcFan::waitThen(int retry, int failure, bool markDueOnRetry, Action onSuccess)
{
    FanRegion *waited = m_waitRegion;
    // Null until a transfer has been started after setupRegions().
    if (!waited)
        return failure;
    switch (waited->result()) {
    case FanRegion::Ok:
        return onSuccess();
    case FanRegion::Error:
        if (waited->errorCount() > retriesPerRegion)
            return failure;
        // The operate sequence's start steps skip a region that is neither due nor requested, so
        // the retry needs the mark.
        if (markDueOnRetry)
            waited->setDue(true);
        return retry;
    // Still pending: the same step asks again on the next call.
    default:
        return -1;
    }
}

int StdEcFan::waitFor(int success, int retry, int failure, bool markDueOnRetry)
{
    // For transfers with nothing to decode, such as writes.
    return waitThen(retry, failure, markDueOnRetry, [success] { return success; });
}

int StdEcFan::processConnect()
{
    return advance(m_connectStep, connectDone, connectFailed, &StdEcFan::connectStep);
}

// Even steps start a read or pass over it, and the odd step after each waits for the outcome. The
// numbers are not run in order: the identification, 6 and 7, comes before the serial number, 4 and
// 5, because it helps decide how the serial number is decoded. A wait step with connectFailed as
// its failure step guards a region that the connection cannot do without.
int StdEcFan::connectStep(int step)
{
    switch (step) {
    case 0:
        prepareConfiguration();
        return startTransfer(read, MotorTypeHold, 1);
    case 1:
        return waitFor(2, 0, connectFailed);
    case 2:
        return startTransfer(read, MotorVersionHold, 3);
    case 3:
        // Type and version are decoded together, which is why step 1 decodes nothing.
        return waitThen(2, connectFailed, false,
            decodeThen(6, [this] { m_codec.convert_from_region_motor_type_version(); }));
    case 4:
        return startTransfer(read, SerialHold, 5);
    case 5:
        return waitThen(4, connectFailed, false, decodeThen(8, [this] {
            if (isFeatureSupported(AltSerialNumber))
                m_codec.convert_from_region_serial_alt();
            else
                m_codec.convert_from_region_serial_proddate();
        }));
    case 6:
        // Cleared before the read, so that a failed one leaves 0 and not the value of an earlier
        // connection.
        m_image.identification = 0;
        m_image.identificationRead = false;
        return startTransfer(read, IdentIn, 7);
    case 7:
        // If the identification cannot be read, the sequence goes on at 8 and leaves out the
        // serial number.
        return waitThen(6, 8, false, decodeThen(4, [this] { m_codec.convert_from_region_ident(); }));
    case 8:
        return startTransfer(read, MaxRpmHold, 9);
    case 9:
        return waitThen(8, connectFailed, false, decodeThen(10, [this] { m_codec.convert_from_region_rpm_max(); }));
    case 10:
        return startTransfer(read, MaxRpmLimitHold, 11);
    case 11:
        return waitThen(10, connectFailed, false,
            decodeThen(12, [this] { m_codec.convert_from_region_rpm_max_limit(); }));
    case 12:
        return startTransfer(read, DcLinkRefHold, 13);
    case 13:
        return waitThen(12, connectFailed, false,
            decodeThen(14, [this] { m_codec.convert_from_region_dc_link_ref(); }));
    case 14:
        return startTransfer(read, SpeedSetpSrcHold, 15);
    case 15:
        return waitThen(14, connectFailed, false,
            decodeThen(16, [this] { m_codec.convert_from_region_speed_setp_src(); }));
    case 16:
        // Above 7 the fan is asked for its base direction. Otherwise the direction is marked
        // unknown and steps 17 to 19 are left out.
        if (m_image.identification > 7)
            return startTransfer(read, BypassDirectionHold, 17);
        m_image.baseDir = unknownDirection;
        return 20;
    case 17:
        return waitThen(16, connectFailed, false, [this] {
            m_codec.convert_from_region_bypass_direction();
            // 2 is not taken as a base direction; the value from DirSetpManufHold is used in its
            // place.
            if (m_failSafeRunDirection == 2)
                return 18;
            takeFailSafeRunDirection(false);
            return 20;
        });
    case 18:
        return startTransfer(read, DirSetpManufHold, 19);
    case 19:
        // If this read keeps failing, the base direction stays as it was and the connection goes
        // on.
        return waitThen(18, 20, false, [this] {
            takeBackupRunDirection();
            return 20;
        });
    case 20:
        // The actual direction is read for protocol family 0 only.
        if (m_protocolFamily != 0)
            return 22;
        return startTransfer(read, ActualDirIn, 21);
    case 21:
        return waitThen(20, 22, false, [this] {
            m_codec.convert_from_actual_dir();
            // Needs the base direction, which steps 16 to 19 have dealt with by now.
            updateDirectionState(m_image.actualDir);
            return 22;
        });
    case 22:
        return startTransfer(read, BypassHold, 23);
    case 23:
        return waitThen(22, connectFailed, false, decodeThen(24, [this] { m_codec.convert_from_region_bypass(); }));
    case 24:
        // The same bound as for the BreakFree feature: at 7 or below no shedding register is read.
        if (m_image.identification <= 7)
            return 28;
        return startTransfer(read, SheddingOnOffHold, 25);
    case 25:
        return waitThen(24, connectFailed, false, decodeThen(26, [this] { m_codec.convert_from_region_shedding(); }));
    case 26:
        return startTransfer(read, SheddingAttemptsHold, 27);
    case 27:
        // The same codec runs again after the second read, now that both shedding registers have
        // been fetched.
        return waitThen(26, connectFailed, false, decodeThen(28, [this] { m_codec.convert_from_region_shedding(); }));
    case 28:
        return startTransfer(read, SpeedStatusIn, 29);
    case 29:
        return waitThen(28, connectFailed, false,
            decodeThen(30, [this] { m_codec.convert_from_region_speed_status_warning(); }));
    // From here to step 43 a region that keeps failing is passed over, so a fan that does not
    // answer for it can still connect.
    case 30:
        return startTransfer(read, TemperaturesIn, 31);
    case 31:
        return waitThen(30, 32, false, decodeThen(32, [this] { m_codec.convert_from_region_temp(); }));
    case 32:
        return startTransfer(read, DcLinkIn, 33);
    case 33:
        return waitThen(32, 34, false, decodeThen(34, [this] { m_codec.convert_from_region_dc_link(); }));
    case 34:
        return startTransfer(read, OperatingHoursHold, 35);
    case 35:
        return waitThen(34, 36, false, decodeThen(36, [this] { m_codec.convert_from_region_oper_hours(); }));
    case 36:
        return startTransfer(read, VendorIdHold, 37);
    case 37:
        return waitThen(36, 38, false, decodeThen(38, [this] { m_codec.convert_from_region_vendor_id(); }));
    case 38:
        return startTransfer(read, Distribution1Hold, 39);
    case 39:
        return waitThen(38, 40, false,
            decodeThen(40, [this] { m_codec.convert_from_region_modulation_level_distribution_1(); }));
    case 40:
        return startTransfer(read, Distribution2Hold, 41);
    case 41:
        return waitThen(40, 42, false,
            decodeThen(42, [this] { m_codec.convert_from_region_modulation_level_distribution_2(); }));
    case 42:
        return startTransfer(read, DistributionCrcHold, 43);
    case 43:
        return waitThen(42, 44, false,
            decodeThen(44, [this] { m_codec.convert_from_region_modulation_level_distribution_crc(); }));
    }
    // A step number without a case ends the sequence as failed.
    return connectFailed;
}

// With onlyOnChange an unchanged base direction leads to no publishing and no new direction
// setpoint, which suits the repeated reads of the operate sequence. Connect passes false, so that
// the direction is set even if the base is the same as before.
void StdEcFan::takeFailSafeRunDirection(bool onlyOnChange)
{
    if (m_failSafeRunDirection == 2)
        return;
    if (onlyOnChange && m_failSafeRunDirection == m_image.baseDir)
        return;
    m_image.baseDir = m_failSafeRunDirection;
    // Published first, because setRotationDirection() works on the published copy and the new base
    // has to be there by then.
    publishValues();
    setRotationDirection(m_published.rotationDirection);
}

void StdEcFan::takeBackupRunDirection()
{
    m_codec.convert_from_region_dir_setp_manuf();
    m_image.baseDir = m_backupRunDirection;
    publishValues();
    setRotationDirection(m_published.rotationDirection);
}

void StdEcFan::updateDirectionState(quint16 actual)
{
    // The rotation is judged relative to the base direction. The argument is the register value
    // read from the fan or, in operation with a family other than 0, the direction setpoint.
    m_image.actualRotationDirection = rotationDirectionOf(m_image.baseDir, actual);
}

int StdEcFan::processInit()
{
    return advance(m_initStep, initDone, initFailed, &StdEcFan::initStep);
}

// From step 1 on, odd steps start a write or pass over it, and even steps wait for it. A
// configured password goes first and the reset register last, after the settings. The ramp times
// and the three distribution regions may fail without ending the sequence; the other writes made
// must succeed.
int StdEcFan::initStep(int step)
{
    // The same bound as the tests for more than 7 elsewhere; it decides on the direction setpoint
    // and both shedding registers.
    const bool breakFree = m_image.identification >= 8;
    switch (step) {
    case 0:
        if (!isConfigurationPrepared())
            prepareConfiguration();
        return 1;
    case 1:
        // Without a configured password the fan keeps its own.
        return m_image.password ? startTransfer(write, PasswordHold, 2) : 3;
    case 2:
        return waitFor(3, 1, initFailed);
    case 3:
        return startTransfer(write, ControlModesHold, 4);
    case 4:
        return waitFor(5, 3, initFailed);
    case 5:
        return startTransfer(write, SpeedSetpSrcHold, 6);
    case 6:
        return waitFor(7, 5, initFailed);
    case 7:
        return startTransfer(write, SaveSetpHold, 8);
    case 8:
        return waitFor(9, 7, initFailed);
    case 9:
        return breakFree ? startTransfer(write, DirSetpHold, 10) : 11;
    case 10:
        return waitFor(11, 9, initFailed);
    case 11:
        return startTransfer(write, RampTimesHold, 12);
    case 12:
        return waitFor(13, 11, 13);
    case 13:
        return startTransfer(write, MaxRpmHold, 14);
    case 14:
        return waitFor(15, 13, initFailed);
    case 15:
        return startTransfer(write, BypassHold, 16);
    case 16:
        return waitFor(17, 15, initFailed);
    case 17:
        return breakFree ? startTransfer(write, SheddingOnOffHold, 18) : 21;
    case 18:
        return waitFor(19, 17, initFailed);
    case 19:
        return startTransfer(write, SheddingAttemptsHold, 20);
    case 20:
        return waitFor(21, 19, initFailed);
    case 21:
        // Refreshed ahead of the test, so that a retry coming back from step 22 also sends the
        // current values.
        updateModulationLevelDistributionBackup();
        return isDistributionRequested() ? startTransfer(write, Distribution1Hold, 22) : 27;
    case 22:
        return waitFor(23, 21, 23);
    case 23:
        return startTransfer(write, Distribution2Hold, 24);
    case 24:
        return waitFor(25, 23, 25);
    case 25:
        return startTransfer(write, DistributionCrcHold, 26);
    case 26:
        return waitFor(27, 25, 27);
    case 27:
        // Requested anew, so that the first operate pass writes the password again after the
        // reset.
        requestPassword();
        return startTransfer(write, ResetHold, 28);
    case 28:
        return waitThen(27, initFailed, false, [this] {
            finishReset();
            return initDone;
        });
    }
    return initFailed;
}

void StdEcFan::requestPassword()
{
    // Without a password the request would not be served, since operate step 18 leaves the region
    // out.
    if (m_image.password)
        m_regions[PasswordHold]->setStatusFlag(true);
}

void StdEcFan::finishReset()
{
    // The value must go back to 0: a non-zero one would send the next reset write through step 46
    // and end the operate sequence again.
    m_image.resetValue = 0;
    m_published.resetValue = 0;
    m_codec.convert_to_region_reset();
    // Comes after the codec call, so that no request for the region is left, whatever that call
    // did.
    m_regions[ResetHold]->setStatusFlag(false);
}

bool StdEcFan::isDistributionRequested() const
{
    // One requested region is enough to have the three written together, which keeps the values
    // and their crc in step. The due flag is not asked: a refresh period that has run out writes
    // nothing by itself.
    return m_regions[Distribution1Hold]->isRequested() || m_regions[Distribution2Hold]->isRequested()
        || m_regions[DistributionCrcHold]->isRequested();
}

void StdEcFan::markDueRegions()
{
    const auto now = Util::Clock::now();
    for (const auto &region : m_regions) {
        if (region->refreshMs() == 0)
            continue;
        auto &timer = region->timer();
        // The expired state outlasts this call: the region is marked due on later passes too until
        // its timer is started again, and msUntilNextDue() no longer counts it.
        if (timer.hasRunOut(now))
            timer.setState(Util::Timer<std::chrono::milliseconds>::Expired);
        if (timer.state() == Util::Timer<std::chrono::milliseconds>::Expired)
            region->setDue(true);
    }
}

int StdEcFan::msUntilNextDue() const
{
    const auto now = Util::Clock::now();
    // The shortest wait among the running timers wins: 400 ms and 150 ms left give 150.
    std::optional<qint64> next;
    for (const auto &region : m_regions) {
        const auto left = region->msUntilDue(now);
        if (left && (!next || *left < *next))
            next = left;
    }
    // Capped, because the wait is counted in 64 bits and returned as an int; -1 says that no timer
    // is running.
    return next ? int(std::min<qint64>(*next, std::numeric_limits<int>::max())) : -1;
}

int StdEcFan::processOperate()
{
    return advance(m_operateStep, operateReinit, operateFailed, &StdEcFan::operateStep);
}

// One pass goes up through the numbers 0 to 47. A region has a start step, which skips ahead when
// there is nothing to do, and a wait step. Readings, speed setpoint and direction come first;
// settings, optional readings, distribution and reset follow in the helper methods, which hand a
// number they have no case for on to the next helper.
int StdEcFan::operateStep(int step)
{
    switch (step) {
    case 0:
        // Done once at the start of a pass, so a refresh that falls due in the middle waits for
        // the next pass.
        markDueRegions();
        return 1;
    case 1:
        return startIfDue(read, SpeedStatusIn, 2, 3);
    case 2:
        return waitThen(1, operateFailed, true,
            decodeThen(3, [this] { m_codec.convert_from_region_speed_status_warning(); }));
    case 3:
        return startIfDue(read, TemperaturesIn, 4, 5);
    case 4:
        return waitThen(3, operateFailed, true, decodeThen(5, [this] { m_codec.convert_from_region_temp(); }));
    case 5:
        return startIfDue(read, DcLinkIn, 6, 7);
    case 6:
        return waitThen(5, operateFailed, true, decodeThen(7, [this] { m_codec.convert_from_region_dc_link(); }));
    case 7:
        return startIfDue(read, OperatingHoursHold, 8, 9);
    case 8:
        return waitThen(7, operateFailed, true, decodeThen(9, [this] { m_codec.convert_from_region_oper_hours(); }));
    case 9:
        if (m_protocolFamily != 0) {
            updateDirectionState(m_image.dirSetp);
            return 11;
        }
        return startIfDue(read, ActualDirIn, 10, 11);
    case 10:
        return waitThen(9, operateFailed, true, [this] {
            m_codec.convert_from_actual_dir();
            updateDirectionState(m_image.actualDir);
            return 11;
        });
    case 11:
        return startIfDue(write, SpeedSetpHold, 12, 13);
    case 12:
        return waitFor(13, 11, operateFailed, true);
    case 13:
        // A fan with an identification of 7 or below gets no direction setpoint, even if one is
        // requested.
        return m_image.identification > 7 && m_regions[DirSetpHold]->isDueOrRequested() ? 14 : 18;
    case 14:
        // The base direction is read again before the setpoint goes out. If it has changed,
        // takeFailSafeRunDirection() sets the rotation direction anew, and step 16 writes the
        // setpoint that results.
        return startTransfer(read, BypassDirectionHold, 15);
    case 15:
        // If the base direction cannot be read, the setpoint is still written, based on the last
        // known one.
        return waitThen(14, 16, true, [this] {
            m_codec.convert_from_region_bypass_direction();
            takeFailSafeRunDirection(true);
            return 16;
        });
    case 16:
        return startTransfer(write, DirSetpHold, 17);
    case 17:
        return waitFor(18, 16, operateFailed, true);
    }
    return operateConfigurationStep(step);
}

int StdEcFan::operateConfigurationStep(int step)
{
    // A configuration write takes effect with the next write of the reset register.
    const auto requestReset = [this](int next) {
        return [this, next] {
            // Several settings written in one pass lead to a single reset write, since step 44
            // comes after them.
            m_regions[ResetHold]->setStatusFlag(true);
            return next;
        };
    };
    switch (step) {
    case 18:
        return m_image.password ? startIfDue(write, PasswordHold, 19, 20) : 20;
    case 19:
        // No reset is requested here: the reset step requests the password in its turn, so the two
        // would keep each other going without end.
        return waitFor(20, 18, operateFailed, true);
    case 20:
        return startIfDue(write, SpeedSetpSrcHold, 21, 22);
    case 21:
        return waitThen(20, operateFailed, true, requestReset(22));
    case 22:
        return startIfDue(write, MaxRpmHold, 23, 24);
    case 23:
        return waitThen(22, operateFailed, true, requestReset(24));
    case 24:
        return startIfDue(write, BypassHold, 25, 26);
    case 25:
        return waitThen(24, operateFailed, true, requestReset(26));
    case 26:
        // Jumps past the shedding registers and also past the optional and distribution steps 30
        // to 43.
        if (m_image.identification <= 7)
            return 44;
        return startIfDue(write, SheddingOnOffHold, 27, 28);
    case 27:
        return waitThen(26, operateFailed, true, requestReset(28));
    case 28:
        return startIfDue(write, SheddingAttemptsHold, 29, 30);
    case 29:
        return waitThen(28, operateFailed, true, requestReset(30));
    }
    return operateOptionalStep(step);
}

// A reading that the fan does not support is skipped, and one that keeps failing is passed over,
// so neither ends the operation.
int StdEcFan::operateOptionalStep(int step)
{
    switch (step) {
    case 30:
        // Without the sensor its limits are left out as well, hence 34 and not 32.
        return isFeatureSupported(VibrationSensor) ? startIfDue(read, VibrationSensorIn, 31, 32) : 34;
    case 31:
        return waitThen(30, 32, true, decodeThen(32, [this] { m_codec.convert_from_region_vibration_sensor(); }));
    case 32:
        return isFeatureSupported(VibrationSensor) ? startIfDue(read, VibrationLimitsHold, 33, 34) : 34;
    case 33:
        return waitThen(32, 34, true, decodeThen(34, [this] { m_codec.convert_from_region_vibration_limits(); }));
    case 34:
        return isFeatureSupported(MotorStatusUnfiltered) ? startIfDue(read, MotorStatusUnfilteredIn, 35, 36) : 36;
    case 35:
        return waitThen(34, 36, true,
            decodeThen(36, [this] { m_codec.convert_from_region_motor_status_unfiltered(); }));
    case 36:
        return isFeatureSupported(RemainingLifetime) ? startIfDue(read, RemainingLifetimeIn, 37, 38) : 38;
    case 37:
        return waitThen(36, 38, true, decodeThen(38, [this] { m_codec.convert_from_region_remaining_lifetime(); }));
    }
    return operateDistributionStep(step);
}

int StdEcFan::operateDistributionStep(int step)
{
    switch (step) {
    case 38: {
        if (!isDistributionRequested())
            return 44;
        // The fan's distribution memory is written at most once a day.
        auto &timer = m_regions[Distribution1Hold]->timer();
        if (timer.hasRunOut(Util::Clock::now()))
            timer.setState(Util::Timer<std::chrono::milliseconds>::Expired);
        // The request is not cleared here, so a write held back by the timer is made up for in a
        // later pass.
        if (timer.state() != Util::Timer<std::chrono::milliseconds>::Expired)
            return 44;
        // Converted again right before the write, since the values may have changed while it was
        // held back.
        m_codec.convert_to_region_modulation_level_distribution_1();
        m_codec.convert_to_region_modulation_level_distribution();
        m_codec.convert_to_region_modulation_level_distribution_crc();
        return startTransfer(write, Distribution1Hold, 39);
    }
    case 39:
        // The other two regions are still written after a failure, and none of the three can end
        // the sequence.
        return waitFor(40, 38, 40, true);
    case 40:
        return startTransfer(write, Distribution2Hold, 41);
    case 41:
        return waitFor(42, 40, 42, true);
    case 42:
        return startTransfer(write, DistributionCrcHold, 43);
    case 43:
        return waitFor(44, 42, 44, true);
    }
    return operateResetStep(step);
}

int StdEcFan::operateResetStep(int step)
{
    switch (step) {
    case 44: {
        if (!m_regions[ResetHold]->isDueOrRequested())
            return 47;
        // With 0 the write just puts the settings into effect and the pass starts over; another
        // value ends the sequence through step 46. A changed bypass setting thus goes through 24
        // and 25, where the reset is requested, then 44 and 45 and back to 0.
        const quint16 reset = m_image.resetValue;
        requestPassword();
        return startTransfer(write, ResetHold, reset != 0 ? 46 : 45);
    }
    case 45:
        return waitFor(0, 44, operateFailed, true);
    case 46:
        return waitThen(44, operateFailed, true, [this] {
            finishReset();
            return operateReinit;
        });
    case 47:
        // Reached only when no reset was pending, so a pass that wrote settings is completed by
        // the one after it.
        m_image.fanError = FanError::NoError;
        m_image.passCompleted = true;
        // Hands over the time until the next running refresh period ends, so that the following
        // pass need not start before there is something to read.
        endPass(msUntilNextDue());
        return 0;
    }
    // The end of the chain of helpers: a number that none of them has a case for fails the
    // sequence.
    return operateFailed;
}

} // namespace Env::Act::Fan

#undef STD_DEBUG
#undef STD_WARNING
#undef FAN_DEBUG
#undef FAN_WARNING
#undef FAN_TEXT
