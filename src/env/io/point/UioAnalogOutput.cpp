/*
 * Turns a linked signal factor into the voltage or current of an output pin. A change of the
 * source or of the inversion stores the signal in AnalogSignalValue first; the state object of the
 * active kind then reads it back from there and computes the output. A profile change swaps the
 * states and recomputes from the stored signal. Data points and states are checked before use, and
 * a value in an unexpected unit counts as empty.
 */
#include "env/io/point/UioAnalogOutput.h"

#include "data/tree/link/LinkedFloat64Content.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/io/aostate/FixedCurrentUioAoState.h"
#include "env/io/aostate/FixedVoltageUioAoState.h"
#include "env/io/aostate/ParamCurrentUioAoState.h"
#include "env/io/aostate/ParamVoltageUioAoState.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

namespace Env::Io {

namespace {

using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;

enum AoProfile {
    AoVoltage_0_10V = 1,
    AoVoltage_2_10V = 2,
    AoCurrent_0_20mA = 3,
    AoCurrent_4_20mA = 4,
    AoCustomVoltage = 5,
    AoCustomCurrent = 6,
};

// Profiles 1, 2 and 5 drive a voltage. A number outside both this set and the current set, such as
// 7, selects neither output.
bool isVoltageProfile(int profile)
{
    return profile == AoVoltage_0_10V || profile == AoVoltage_2_10V || profile == AoCustomVoltage;
}

bool isCurrentProfile(int profile)
{
    return profile == AoCurrent_0_20mA || profile == AoCurrent_4_20mA || profile == AoCustomCurrent;
}

// Writes empty when the target shows another unit, so that no stale or wrongly scaled number stays
// behind: 5 V meant for a data point in milliamperes clears it. A null target is skipped.
void writeIn(Float64ProcessData *target, const std::optional<double> &value, UnitType::Id unit)
{
    if (target)
        target->setContent(value && target->unitTypeId() == unit ? value : std::nullopt);
}

// Does not convert: content in any other unit reads as empty.
std::optional<double> readIn(const std::shared_ptr<Float64ProcessData> &source, UnitType::Id unit)
{
    if (!source || source->unitTypeId() != unit)
        return std::nullopt;
    return source->content();
}

} // namespace

UioAnalogOutput::UioAnalogOutput(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
{
    // Without a node the data points stay null, and the helpers and getters then yield empty
    // values or skip the write.
    if (node) {
        m_profile = node->dataPoint<Data::Tree::EnumParam>(ParamClass::UioType2Profile);
        m_signalInvert = node->dataPoint<Data::Tree::BoolParam>(ParamClass::SignalInvert);
        if (const auto sourceSelection = node->dataPoint<Data::Tree::NodeParam>(ParamClass::AnalogSignalSrc))
            m_source
                = std::make_unique<Data::Tree::LinkedFloat64Content>(sourceSelection, ParamClass::AnalogSignalValue);
        m_analogSignalValue = node->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue);
        m_analogOutputVoltage = node->dataPoint<Float64ProcessData>(ParamClass::AnalogOutputVoltage);
        m_analogOutputCurrent = node->dataPoint<Float64ProcessData>(ParamClass::AnalogOutputCurrent);
    }
    // The factories read the profile through m_profile, so the data points must be fetched first.
    // Both kinds are created here whatever the profile; a later profile change keeps at most one.
    m_voltageState = createUioVoltageAoState();
    m_currentState = createUioCurrentAoState();

    if (m_profile)
        connect(m_profile.get(), &Data::Tree::EnumParam::contentChanged, this,
            &UioAnalogOutput::onUioType2ProfileChanged);
    if (m_signalInvert)
        connect(m_signalInvert.get(), &Data::Tree::BoolParam::contentChanged, this,
            &UioAnalogOutput::onSignalInvertChanged);
    if (m_source)
        connect(m_source.get(), &Data::Tree::LinkedFloat64Content::contentChanged, this,
            &UioAnalogOutput::onSrcAnalogSignalValueChanged);
    if (m_analogOutputVoltage)
        connect(m_analogOutputVoltage.get(), &Float64ProcessData::contentChanged, this,
            &UioAnalogOutput::analogOutputVoltageChanged);
    if (m_analogOutputCurrent)
        connect(m_analogOutputCurrent.get(), &Float64ProcessData::contentChanged, this,
            &UioAnalogOutput::analogOutputCurrentChanged);
    // Connected ahead of the first update, so that changes made by that update can be traced too.
    connectTraces();

    updateAnalogSignalValue();
}

UioAnalogOutput::~UioAnalogOutput()
{
    // The states were given a pointer to this object, so they go while its data points still
    // exist.
    m_currentState.reset();
    m_voltageState.reset();
}

void UioAnalogOutput::connectTraces()
{
    const QLoggingCategory &category = logCategoryEnvIoUioAnalogOutput();
    // The categories are tested here once, during construction: enabling one later adds no trace
    // for this object.
    if (category.isInfoEnabled() && m_profile) {
        const auto *profile = m_profile.get();
        connect(m_profile.get(), &Data::Tree::EnumParam::contentChanged, this,
            [profile](const std::optional<int> &newContent) {
                qCInfo(logCategoryEnvIoUioAnalogOutput) << *profile << " <-- " << newContent;
            });
    }
    if (!category.isDebugEnabled())
        return;
    for (const auto &dataPoint : { m_analogSignalValue, m_analogOutputVoltage }) {
        if (!dataPoint)
            continue;
        // The raw pointer stays valid in the lambda, because the connection ends when the data
        // point, its sender, is destroyed.
        const auto *point = dataPoint.get();
        connect(point, &Float64ProcessData::contentChanged, this, [point](const std::optional<double> &newContent) {
            qCDebug(logCategoryEnvIoUioAnalogOutput) << *point << " <-- " << newContent;
        });
    }
}

std::optional<double> UioAnalogOutput::analogOutputVoltage() const
{
    return readIn(m_analogOutputVoltage, UnitType::Volt);
}

std::optional<double> UioAnalogOutput::analogOutputCurrent() const
{
    return readIn(m_analogOutputCurrent, UnitType::MilliAmpere);
}

int UioAnalogOutput::uioType2Profile() const
{
    // A missing profile data point is treated like an empty one, so the pin then works as a 0 to
    // 10 V output.
    return m_profile ? m_profile->content().value_or(AoVoltage_0_10V) : AoVoltage_0_10V;
}

std::optional<double> UioAnalogOutput::srcAnalogSignalValue() const
{
    if (!m_source || m_source->unitTypeId() != UnitType::Factor)
        return std::nullopt;
    // An empty source is returned before the inversion, so it stays empty and does not turn into
    // 1.
    const std::optional<double> value = m_source->content();
    if (!value)
        return std::nullopt;
    // Inversion mirrors the factor within 0 to 1: 0.25 becomes 0.75. An empty or missing
    // SignalInvert means no inversion.
    const bool invert = m_signalInvert && m_signalInvert->content().value_or(false);
    return invert ? 1.0 - *value : *value;
}

std::optional<double> UioAnalogOutput::analogSignalValue() const
{
    return readIn(m_analogSignalValue, UnitType::Factor);
}

void UioAnalogOutput::setAnalogSignalValue(const std::optional<double> &value)
{
    writeIn(m_analogSignalValue.get(), value, UnitType::Factor);
}

void UioAnalogOutput::updateAnalogSignalValue()
{
    // Must come before the output update, which takes its input from the stored signal and not
    // from the source.
    setAnalogSignalValue(srcAnalogSignalValue());
    const int profile = uioType2Profile();
    if (isVoltageProfile(profile))
        updateAnalogOutputVoltage();
    else if (isCurrentProfile(profile))
        updateAnalogOutputCurrent();
}

void UioAnalogOutput::onSignalInvertChanged()
{
    // Starts from the source again, because the stored signal already has the previous inversion
    // applied.
    updateAnalogSignalValue();
}

void UioAnalogOutput::onSrcAnalogSignalValueChanged()
{
    updateAnalogSignalValue();
}

void UioAnalogOutput::updateAnalogOutputVoltage()
{
    // The stored signal is passed on even when empty, which leaves the result for that case to the
    // state. The unit is checked only on writing.
    const auto voltage = m_voltageState ? m_voltageState->updateOutput(analogSignalValue()) : std::nullopt;
    writeIn(m_analogOutputVoltage.get(), voltage, UnitType::Volt);
}

void UioAnalogOutput::updateAnalogOutputCurrent()
{
    const auto current = m_currentState ? m_currentState->updateOutput(analogSignalValue()) : std::nullopt;
    writeIn(m_analogOutputCurrent.get(), current, UnitType::MilliAmpere);
}

std::unique_ptr<UioVoltageAoState> UioAnalogOutput::createUioVoltageAoState()
{
    // The default also covers profiles that are not voltage ones, so the result is never null.
    switch (uioType2Profile()) {
    case AoVoltage_2_10V:
        return std::make_unique<FixedVoltageUioAoState>(node(), this, 10.0, 2.0);
    case AoCustomVoltage:
        return std::make_unique<ParamVoltageUioAoState>(node(), this);
    default:
        return std::make_unique<FixedVoltageUioAoState>(node(), this, 10.0, 0.0);
    }
}

std::unique_ptr<UioCurrentAoState> UioAnalogOutput::createUioCurrentAoState()
{
    // Mirrors the voltage factory: profiles without a case of their own get the 0 to 20 mA state.
    switch (uioType2Profile()) {
    case AoCurrent_4_20mA:
        return std::make_unique<FixedCurrentUioAoState>(node(), this, 20.0, 4.0);
    case AoCustomCurrent:
        return std::make_unique<ParamCurrentUioAoState>(node(), this);
    default:
        return std::make_unique<FixedCurrentUioAoState>(node(), this, 20.0, 0.0);
    }
}

void UioAnalogOutput::onUioType2ProfileChanged()
{
    // Both states go first, so a listener that reacts to the writes below cannot compute with a
    // state of the old profile.
    m_voltageState.reset();
    m_currentState.reset();
    const int profile = uioType2Profile();
    if (isVoltageProfile(profile)) {
        // The unused output is emptied before the new one is computed, so the two do not hold
        // values of different profiles. Going from profile 3 to 1 clears the current, then sets
        // the voltage.
        writeIn(m_analogOutputCurrent.get(), std::nullopt, UnitType::MilliAmpere);
        m_voltageState = createUioVoltageAoState();
        updateAnalogOutputVoltage();
    } else if (isCurrentProfile(profile)) {
        writeIn(m_analogOutputVoltage.get(), std::nullopt, UnitType::Volt);
        m_currentState = createUioCurrentAoState();
        updateAnalogOutputCurrent();
    } else {
        // With neither kind selected no state is left, and the stored signal is cleared along with
        // both outputs.
        setAnalogSignalValue(std::nullopt);
        writeIn(m_analogOutputVoltage.get(), std::nullopt, UnitType::Volt);
        writeIn(m_analogOutputCurrent.get(), std::nullopt, UnitType::MilliAmpere);
    }
}

} // namespace Env::Io
