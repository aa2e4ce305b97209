/*
 * Narrows the tree of nodes down to those that a data point may refer to. The constructor builds
 * the source model and the configuration observer from the root of the data point's tree, and
 * filterAcceptsRow then tests a row against the node interface, isFeatureActive and isSelectable.
 * isSelectable picks a rule by the parameter's class, and the rules compare subidx values and
 * input profiles with what the observer reports. They use the observer without a null check, so
 * filterAcceptsRow turns nodes away first when there is none.
 */
#include "menu/decorators/NodeDataPointModel.h"

#include "data/tree/NodeInterface.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/NodeDataPoint.h"
#include "menu/ConfigObserver.h"
#include "menu/decorators/EnumDataPointModel.h"
#include "menu/models/tree/NodeModel.h"
#include "util/Logging.h"

namespace Data::Tree {

namespace {

using Menu::Models::NodeModel;

// Profiles of the analog inputs and universal I/O points, as stored in their profile parameters.
constexpr int resistanceThermometerProfile = 5;
// Also the upper end of the analog profile range in isAnalogInput, so a change here moves that
// range too.
constexpr int customResistanceProfile = 8;
constexpr int uioDigitalInputProfile = 9;
constexpr int uioDigitalOutputProfile = 11;

// An empty result keeps "no node" apart from a node whose subidx is 0.
std::optional<int> nodeModelSubidx(const std::shared_ptr<Node> &node)
{
    return node ? std::optional<int>(node->subidx()) : std::nullopt;
}

bool nodeModelIsOneOf(NodeClass::Id id, std::initializer_list<NodeClass::Id> classes)
{
    return std::find(classes.begin(), classes.end(), id) != classes.end();
}

} // namespace

NodeDataPointModel::NodeDataPointModel(NodeDataPoint *dataPoint, Menu::Locale::LocaleManager *localeManager,
    QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_dataPoint(dataPoint)
{
    // The data point holds its node weakly; the node may be gone, and then neither root nor
    // observer exists.
    const auto node = dataPoint ? dataPoint->node().lock() : nullptr;
    const auto root = node ? node->resolveSpecialItem(PathItem::Root) : nullptr;
    if (!root)
        qCWarning(logCategoryMenuModels) << "NodeDataPointModel: the data point has no node; no node is offered";
    m_sourceModel = new NodeModel(root, localeManager);
    // Must exist before the source model is set and rowCount() is called below: both can run the
    // filter, which rejects every node while the observer is null.
    if (root)
        m_observer = std::make_unique<Menu::ConfigObserver>(root);
    setSourceModel(m_sourceModel);
    qCDebug(logCategoryMenuModels) << "Entries in NodeDataPointModel:" << rowCount();
    // The accepted rows depend on these counts, so a change of one runs the filter again over the
    // whole list.
    if (m_observer) {
        connect(m_observer.get(), &Menu::ConfigObserver::fanCountChanged, this, &NodeDataPointModel::invalidate);
        connect(m_observer.get(), &Menu::ConfigObserver::coilCountChanged, this, &NodeDataPointModel::invalidate);
        connect(m_observer.get(), &Menu::ConfigObserver::fanGroupCountChanged, this, &NodeDataPointModel::invalidate);
    }
}

// The observer is a member and is destroyed after this body, so it is still there while the proxy
// reacts to the loss of its source.
NodeDataPointModel::~NodeDataPointModel()
{
    delete m_sourceModel;
}

// Searches this proxy and not the source model, so a row found is a position in the filtered list.
QVariant NodeDataPointModel::findRow(const QVariant &value) const
{
    return EnumDataPointModel::findRow(*this, NodeModel::ValueRole, value);
}

bool NodeDataPointModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // The first source row carries a null pointer instead of a node. It is accepted before the
    // observer is looked at, so it stays even when no node can be offered.
    const QVariant value = sourceModel()->index(sourceRow, 0, sourceParent).data(NodeModel::NodeRole);
    if (sourceRow == 0 && value.isValid() && value.userType() == QMetaType::Nullptr)
        return true;
    const auto *node = qobject_cast<Node *>(value.value<QObject *>());
    if (!node || !m_observer)
        return false;
    // The class test comes first, so the feature and selection rules run only for nodes that the
    // interface names.
    const NodeInterface *interface = m_dataPoint->nodeInterface();
    return interface && interface->contains(node->nodeClassId()) && isFeatureActive(*node) && isSelectable(*node);
}

// Ties node classes to the feature that produces them: motor management, hydro pad or automatic
// purge. A class in none of the three lists counts as active, so a new class that depends on a
// feature must be added here.
bool NodeDataPointModel::isFeatureActive(const Node &node) const
{
    const NodeClass::Id id = node.nodeClassId();
    if (nodeModelIsOneOf(id,
            { NodeClass::FanCv, NodeClass::MotorReglOperationActive, NodeClass::ThresholdActive,
                NodeClass::SubcoolerFanCv, NodeClass::BypassValvePos, NodeClass::HrcValvePos,
                NodeClass::HrcReleaseActive, NodeClass::TempGroupAlarm, NodeClass::PressGroupAlarm,
                NodeClass::HumidityGroupAlarm, NodeClass::SpreadGroupAlarm, NodeClass::FanDriveCv,
                NodeClass::FreeCoolingValveCv, NodeClass::OneFreeCoolingValveOperationActive }))
        return m_observer->isMotorManagementActive();
    if (nodeModelIsOneOf(id,
            { NodeClass::PadWettingValveCv, NodeClass::PadDrainValveClose, NodeClass::HydroReglOperationActive }))
        return m_observer->isHydroPadActive();
    if (nodeModelIsOneOf(id, { NodeClass::PurgeValveOpen, NodeClass::ConductivityWarningActive }))
        return m_observer->isAutomaticPurgeEnabled();
    return true;
}

bool NodeDataPointModel::isSelectable(const Node &node) const
{
    qCDebug(logCategoryMenuModels).nospace() << "NodeDataPointModel::isSelectable: " << *m_dataPoint << "@" << node;
    const auto own = m_dataPoint->node().lock();
    const NodeClass::Id id = node.nodeClassId();
    switch (m_dataPoint->paramClassId()) {
    case ParamClass::DigitalInputSrc:
        return isDigitalInput(node);
    // Physical inputs must be set up as digital; other nodes, such as computed signals, only need
    // to pass the general rule.
    case ParamClass::DigitalSignalSrc:
        return nodeModelIsOneOf(id, { NodeClass::DigitalInput, NodeClass::UioType1 }) ? isDigitalInput(node)
                                                                                      : generalRule(node);
    case ParamClass::AnalogSignalSrc:
        return nodeModelIsOneOf(id, { NodeClass::AnalogInput, NodeClass::UioType1 }) ? isAnalogInput(node)
                                                                                     : generalRule(node);
    case ParamClass::AnalogInputSrc:
        return isAnalogInputSrcSelectable(node, own.get());
    case ParamClass::FanLockSignalSrc:
    case ParamClass::LimitSpOffsetMaxSignalSrc:
    case ParamClass::LimitBypassValvePosMaxSignalSrc:
        return isSignalLockSelectable(node, own.get());
    default:
        return generalRule(node);
    }
}

// A TempSensor accepts every analog input, resistance profiles included. The listed sensor and
// signal classes refuse those: an AnalogInput with profile 5 suits a TempSensor but not a
// PressSensor. Any other owner, or none, falls back to the general rule.
bool NodeDataPointModel::isAnalogInputSrcSelectable(const Node &node, const Node *own) const
{
    const NodeClass::Id ownClass = own ? own->nodeClassId() : NodeClass::Id {};
    if (own && ownClass == NodeClass::TempSensor)
        return isAnalogInput(node);
    if (own
        && nodeModelIsOneOf(ownClass,
            { NodeClass::PressSensor, NodeClass::TempSpSignal, NodeClass::PressSpSignal, NodeClass::FanCvSignal,
                NodeClass::TempSpOffsetSignal, NodeClass::PressSpOffsetSignal, NodeClass::HumiditySensor,
                NodeClass::ConductivitySensor }))
        return isAnalogInput(node) && !isResistanceOrDigital(node);
    return generalRule(node);
}

// Lock and limit sources must belong to the same unit as the parameter, which is judged by equal
// subidx values and not by node identity.
bool NodeDataPointModel::isSignalLockSelectable(const Node &node, const Node *own) const
{
    const auto ownParent = own ? own->parent() : nullptr;
    const auto ownGrandparent = ownParent ? ownParent->parent() : nullptr;
    const auto parent = node.parent();
    const NodeClass::Id id = node.nodeClassId();
    if (nodeModelIsOneOf(id,
            { NodeClass::HrcReleaseActive, NodeClass::HrcFanLockActive, NodeClass::FreeCoolingFanLockActive })) {
        // With the own grandparent at subidx 2, only a candidate whose parent has subidx 2 passes.
        // A missing level on either side rejects the candidate.
        const auto grandSubidx = nodeModelSubidx(ownGrandparent);
        return ownParent && parent && grandSubidx && parent->subidx() == *grandSubidx;
    }
    // This class is compared one level higher, grandparent with grandparent.
    if (id == NodeClass::HrcRequestActive) {
        const auto grandparent = parent ? parent->parent() : nullptr;
        return ownGrandparent && grandparent && grandparent->subidx() == ownGrandparent->subidx();
    }
    return isDigitalInput(node);
}

// A UioType1 node counts only with profile 9 and a detected extension module; a DigitalInput node
// needs neither.
bool NodeDataPointModel::isDigitalInput(const Node &node) const
{
    if (node.nodeClassId() == NodeClass::DigitalInput)
        return true;
    return node.nodeClassId() == NodeClass::UioType1 && isExtensionModulePresent()
        && Menu::ConfigObserver::uioType1Profile(node) == uioDigitalInputProfile;
}

bool NodeDataPointModel::isAnalogInput(const Node &node) const
{
    if (node.nodeClassId() == NodeClass::AnalogInput)
        return true;
    // The profile is optional and is tested before it is dereferenced. Profiles 1 to 8 pass; 9 and
    // 11, the digital ones, do not.
    const auto profile = Menu::ConfigObserver::uioType1Profile(node);
    return node.nodeClassId() == NodeClass::UioType1 && profile && *profile >= 1 && *profile <= customResistanceProfile
        && isExtensionModulePresent();
}

// Comparing an empty profile with a number gives false, so a node without a known profile is not
// excluded here.
bool NodeDataPointModel::isResistanceOrDigital(const Node &node) const
{
    if (node.nodeClassId() == NodeClass::AnalogInput) {
        const auto profile = Menu::ConfigObserver::analogInputProfile(node);
        return profile == resistanceThermometerProfile || profile == customResistanceProfile;
    }
    if (node.nodeClassId() != NodeClass::UioType1)
        return false;
    const auto profile = Menu::ConfigObserver::uioType1Profile(node);
    return (profile == resistanceThermometerProfile || profile == customResistanceProfile
               || profile == uioDigitalInputProfile || profile == uioDigitalOutputProfile)
        && isExtensionModulePresent();
}

// Accepts a node when its place in the tree lies within the configured counts. Subidx values count
// from zero: with a coil count of 2, parents with subidx 0 and 1 pass and 2 does not.
bool NodeDataPointModel::generalRule(const Node &node) const
{
    const auto parent = node.parent();
    // Pressure sensors are limited by their own subidx and a count stored at their parent, not by
    // the observer. Without a stored count none is accepted.
    if (node.nodeClassId() == NodeClass::PressSensor) {
        const auto count = contentOf(dataPointOf<Int64Param>(parent, ParamClass::PressSensorCount));
        return count && node.subidx() < *count;
    }
    if (!parent)
        return false;
    const int subidx = parent->subidx();
    switch (parent->nodeClassId()) {
    // Single fans are offered only while the drive type is not analog.
    case NodeClass::ForFan:
        return !m_observer->isAnalogFanDriveType() && subidx < m_observer->fanCount();
    case NodeClass::ForCoil:
    case NodeClass::Coil:
    case NodeClass::ForBypassValve:
    case NodeClass::ForHrcValve:
        return subidx < m_observer->coilCount();
    // Groups below an AnalogFanDrive node also need the analog drive type; groups elsewhere need
    // only the count.
    case NodeClass::ForFanGroup: {
        const auto grandparent = parent->parent();
        const bool analogDrive = grandparent && grandparent->nodeClassId() == NodeClass::AnalogFanDrive;
        return subidx < m_observer->fanGroupCount() && (!analogDrive || m_observer->isAnalogFanDriveType());
    }
    // The coil is found one level above the valve; a valve without that level is not limited by
    // the count.
    case NodeClass::FreeCoolingValve: {
        const auto grandSubidx = nodeModelSubidx(parent->parent());
        return !grandSubidx || *grandSubidx < m_observer->coilCount();
    }
    default:
        return true;
    }
}

// Asked only for UioType1 nodes to count as inputs; plain DigitalInput and AnalogInput nodes do
// not depend on it.
bool NodeDataPointModel::isExtensionModulePresent() const
{
    return m_observer->isZpeDetected(0);
}

} // namespace Data::Tree
