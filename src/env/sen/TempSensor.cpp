/*
 * Chooses between two ways of computing a temperature and replaces the chosen one when its basis
 * changes. A new selection resolves the source node, follows the profile parameter that belongs to
 * the node's class and rebuilds the state; a new profile only rebuilds it. The state does the
 * computing on its own, so signal values do not pass through here.
 */
#include "env/sen/TempSensor.h"

#include "data/enum/AnalogInputProfile.h"
#include "data/enum/UioType1Profile.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/ResistanceTempSensorState.h"
#include "env/sen/ScaledTempSensorState.h"

namespace Env::Sen {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

// The two input classes have separate profile enumerations, so a profile number has a meaning only
// together with its class.
bool isResistanceThermometer(NodeClass::Id inputClass, int profile)
{
    switch (inputClass) {
    case NodeClass::AnalogInput:
        return profile == Data::Enum::AnalogInputProfile::ResistanceThermometer;
    case NodeClass::UioType1:
        return profile == Data::Enum::UioType1Profile::AiResistanceThermometer;
    default:
        return false;
    }
}

} // namespace

TempSensor::TempSensor(std::shared_ptr<Data::Tree::Node> node)
    : Sensor(node)
    , m_source(node ? node->dataPoint<Data::Tree::NodeParam>(ParamClass::AnalogInputSrc) : nullptr)
{
    // The value belongs to the sensor, not to its state: a sensor still without a usable input
    // shows it empty, so its readings are complete from the start.
    Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::TempValue);
    if (m_source) {
        m_sourceConnection.emplace(connect(m_source.get(), &Data::Tree::NodeParam::contentChanged, this,
            &TempSensor::onAnalogInputSrcChanged));
    }
    // The signal reports later changes only; the selection already stored is taken up here.
    onAnalogInputSrcChanged();
}

TempSensor::~TempSensor()
{
    // Both connections go before the state, so that no change can build a new one during the
    // teardown.
    m_sourceConnection.reset();
    QObject::disconnect(m_profileConnection);
    m_state.reset();
}

void TempSensor::onAnalogInputSrcChanged()
{
    // Without this, the profile of the input selected before would go on triggering rebuilds.
    QObject::disconnect(m_profileConnection);
    m_profileConnection = {};
    m_sourceNode = m_source ? m_source->targetNode() : nullptr;

    m_profile.reset();
    if (m_sourceNode) {
        switch (m_sourceNode->nodeClassId()) {
        case NodeClass::AnalogInput:
            m_profile = m_sourceNode->dataPoint<Data::Tree::EnumParam>(ParamClass::AnalogInputProfile);
            break;
        case NodeClass::UioType1:
            m_profile = m_sourceNode->dataPoint<Data::Tree::EnumParam>(ParamClass::UioType1Profile);
            break;
        // Another class of node leaves m_profile empty, and rebuildState then creates no state.
        default:
            break;
        }
    }
    if (m_profile) {
        m_profileConnection
            = connect(m_profile.get(), &Data::Tree::EnumParam::contentChanged, this, &TempSensor::onProfileChanged);
    }
    rebuildState();
}

void TempSensor::onProfileChanged()
{
    rebuildState();
}

void TempSensor::rebuildState()
{
    // The old state goes first: its destructor empties TempValue.
    m_state.reset();
    const auto profile = m_profile ? m_profile->content() : std::nullopt;
    if (!m_sourceNode || !profile)
        return;
    if (isResistanceThermometer(m_sourceNode->nodeClassId(), *profile))
        m_state = std::make_unique<ResistanceTempSensorState>(node());
    else
        m_state = std::make_unique<ScaledTempSensorState>(node());
}

} // namespace Env::Sen
