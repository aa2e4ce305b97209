/*
 * Ties a conductivity warning to a digital signal and sets up two consumption stores on one shared
 * log connection. After construction the link carries the warning's active flag to the signal
 * node, so no method here forwards it by hand.
 */
#include "regl/purge/PurgeDiagnosis.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/purge/PurgeDeviationCore.h"

namespace Regl::Purge {

using Data::Tree::BoolProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

namespace {

// These numbers are all that tells the two stores apart, so they must differ.
constexpr int purgeDiagnosisInletMeter = 0;
constexpr int purgeDiagnosisOutletMeter = 1;

std::shared_ptr<BoolProcessData> purgeDiagnosisSignalPoint(const std::shared_ptr<Data::Tree::Node> &node,
    ParamClass::Id paramClassId)
{
    return Data::Tree::dataPointOf<BoolProcessData>(Data::Tree::childOf(node, NodeClass::ConductivityWarningActive),
        paramClassId);
}

} // namespace

// The link's initialiser asks the warning core for its node, so m_conductivityWarning must stay
// declared before m_warningSignalLink. Destruction runs backwards: the link goes first, the
// warning core last.
PurgeDiagnosis::PurgeDiagnosis(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    Data::SqliteConnection *eternalLogConnection)
    : TreeProcessor(node)
    , m_conductivityWarning(
          std::make_unique<PurgeDeviationCore>(Data::Tree::childOf(node, NodeClass::ConductivityWarning), eventManager))
    , m_inletStore(eternalLogConnection, purgeDiagnosisInletMeter)
    , m_outletStore(eternalLogConnection, purgeDiagnosisOutletMeter)
    , m_warningSignalLink(
          Data::Tree::dataPointOf<BoolProcessData>(m_conductivityWarning->node(), ParamClass::ConductivityWarnActive),
          purgeDiagnosisSignalPoint(node, ParamClass::DigitalSignalValue))
{
    // Set before the link connects, so that no warning state reaches the signal ahead of its
    // fail-safe flag.
    setWarningSignalFailSafe();
    m_warningSignalLink.connect();
}

PurgeDiagnosis::~PurgeDiagnosis() = default;

// An output assigned to the warning switches off on a warning, so a broken wire looks like one.
void PurgeDiagnosis::setWarningSignalFailSafe()
{
    if (const auto failSafe = purgeDiagnosisSignalPoint(node(), ParamClass::DigitalSignalFailSafe))
        failSafe->setContent(true);
}

} // namespace Regl::Purge
