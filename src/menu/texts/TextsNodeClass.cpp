/*
 * Decides what a node adds to the labels of its data points. labelTemplate() picks a pattern by
 * the node's class, first from the lists and then from a switch, with the placeholder "content"
 * where another text goes in. Some classes go on to their parent's template, so one label can
 * gather text from several levels of the tree. TextsDataPoint fills the placeholder with a
 * parameter text, getNodeLabel() with the node's own text.
 */
#include "menu/texts/TextsNodeClass.h"

#include "data/tree/node/Node.h"
#include "menu/ConfigObserver.h"
#include "menu/texts/TextLookup.h"
#include "util/Logging.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

namespace Menu::Texts {

namespace {

using Data::Tree::NodeClass;

bool nodeClassIn(NodeClass::Id id, std::initializer_list<NodeClass::Id> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

QString nodeNumber(const Data::Tree::Node &node)
{
    return QString::number(node.subidx() + 1);
}

// Classes whose label is the placeholder alone.
constexpr std::initializer_list<NodeClass::Id> contentOnlyClasses
    = { NodeClass::Locale, NodeClass::System, NodeClass::EcFan, NodeClass::Coils, NodeClass::Pid,
          NodeClass::ThresholdDependFanCv, NodeClass::Fans, NodeClass::Lcmm, NodeClass::NightSetback,
          NodeClass::ManualMode, NodeClass::Bypass, NodeClass::BreakFree, NodeClass::SpOffset, NodeClass::InverseRun,
          NodeClass::Subcooler, NodeClass::ModbusRtu, NodeClass::ModbusTcp, NodeClass::Network, NodeClass::Eth,
          NodeClass::Regulation, NodeClass::Alarms, NodeClass::Warnings, NodeClass::MasterFanCv, NodeClass::ReglMode,
          NodeClass::Ip4, NodeClass::Ip6, NodeClass::ThresholdDependOutletTemp, NodeClass::ThresholdDependRefrigPress,
          NodeClass::ThresholdDependRefrigTemp, NodeClass::ThresholdDependAmbientTemp, NodeClass::StandardMode };

// Classes whose label is their own text.
constexpr std::initializer_list<NodeClass::Id> ownTextClasses = { NodeClass::Release, NodeClass::InletTemp,
    NodeClass::OutletTemp, NodeClass::RefrigPress, NodeClass::RefrigTemp, NodeClass::AmbientTemp,
    NodeClass::WetBulbTemp, NodeClass::BrinePress, NodeClass::AmbientHumidity, NodeClass::FanAirVolume,
    NodeClass::HrcAdvancedControlTemp, NodeClass::SpreadInletTempHrcAdvancedControlTemp, NodeClass::PadDrainValveClose,
    NodeClass::PadWaterMeter, NodeClass::HydroReglOperationActive, NodeClass::OneFreeCoolingValveOperationActive,
    NodeClass::PurgeValveOpen, NodeClass::ConductivityWarningActive };

// Classes whose label is their own text followed by their parent's template.
constexpr std::initializer_list<NodeClass::Id> ownTextAndParentClasses
    = { NodeClass::HrcRequestActive, NodeClass::FanCv, NodeClass::AllReglAlarmActive, NodeClass::AllReglWarningActive,
          NodeClass::MotorReglOperationActive, NodeClass::ThresholdActive, NodeClass::BypassValvePos,
          NodeClass::HrcValvePos, NodeClass::HrcReleaseActive, NodeClass::HrcFanLockActive, NodeClass::TempGroupAlarm,
          NodeClass::PressGroupAlarm, NodeClass::HumidityGroupAlarm, NodeClass::SpreadGroupAlarm, NodeClass::FanDriveCv,
          NodeClass::FreeCoolingValve, NodeClass::FreeCoolingFanLockActive };

// Classes numbered after the placeholder: "Temperature sensor 2".
constexpr std::initializer_list<NodeClass::Id> numberedClasses = { NodeClass::TempSensor, NodeClass::PressSensor,
    NodeClass::TempSpSignal, NodeClass::PressSpSignal, NodeClass::FanCvSignal, NodeClass::TempSpOffsetSignal,
    NodeClass::PressSpOffsetSignal, NodeClass::HumiditySensor, NodeClass::Page, NodeClass::ConductivitySensor };

// Classes shown in parentheses with their number: "(Coil 1)".
constexpr std::initializer_list<NodeClass::Id> bracketedClasses
    = { NodeClass::Coil, NodeClass::ForFanRow, NodeClass::ForCoil, NodeClass::ForFanGroup, NodeClass::ForFan };

// I/O points numbered without a blank: "AI1".
constexpr std::initializer_list<NodeClass::Id> ioPointClasses
    = { NodeClass::AnalogInput, NodeClass::DigitalInput, NodeClass::AnalogOutput, NodeClass::DigitalOutput };

} // namespace

// A missing text is logged and comes back as a null string; ownText() replaces it with the node's
// name in brackets.
QString TextsNodeClass::getText(NodeClass::Id nodeClassId) const
{
    if (const char *text = findSourceText(m_texts, nodeClassId))
        return QCoreApplication::translate("TextsNodeClass", text);
    qCWarning(logCategoryMenuTexts) << "No text available for node class:" << nodeClassId;
    return {};
}

QString TextsNodeClass::ownText(const Data::Tree::Node &node) const
{
    const QString text = getText(node.nodeClassId());
    return text.isEmpty() ? QStringLiteral("[%1]").arg(node.name()) : text;
}

// The first match decides: a class entered in two lists, or in a list and in the switch, follows
// the earlier one. The result need not hold the placeholder, and then the parameter text does not
// appear in the label.
QString TextsNodeClass::labelTemplate(const Data::Tree::Node &node) const
{
    const NodeClass::Id id = node.nodeClassId();
    const auto parent = node.parent();
    const QString blank = QStringLiteral(" ");
    if (nodeClassIn(id, contentOnlyClasses))
        return content;
    if (nodeClassIn(id, ownTextClasses))
        return ownText(node);
    // Climbs the tree until a class does not pass on or there is no parent. HrcRequestActive below
    // an HrcRequest below a ForCoil with sub-index 0: its own text, then the template of
    // HrcRequest, which is that of ForCoil, "(Coil 1)". A parent from contentOnlyClasses adds the
    // placeholder instead.
    if (nodeClassIn(id, ownTextAndParentClasses))
        return parent ? ownText(node) + blank + labelTemplate(*parent) : ownText(node);
    if (nodeClassIn(id, numberedClasses))
        return content + blank + nodeNumber(node);
    if (nodeClassIn(id, bracketedClasses))
        return QStringLiteral("(%1 %2)").arg(ownText(node), nodeNumber(node));
    if (nodeClassIn(id, ioPointClasses))
        return ownText(node) + nodeNumber(node);
    switch (id) {
    case NodeClass::Setpoint:
        // Named after the parent: text and number are the parent's, and the node's own sub-index
        // plays no part. Without a parent the placeholder alone remains.
        return parent ? getText(parent->nodeClassId()) + blank + nodeNumber(*parent) : content;
    case NodeClass::SubcoolerFanCv:
        return parent ? QStringLiteral("%1 (%2)").arg(ownText(node), getText(parent->nodeClassId())) : content;
    case NodeClass::Nameserver:
        return content + QStringLiteral(" #") + nodeNumber(node);
    case NodeClass::ForBypassValve:
    case NodeClass::ForHrcValve:
        // Takes the text of Coil but the number of this node: sub-index 1 reads "(Coil 2)".
        return QStringLiteral("(%1 %2)").arg(getText(NodeClass::Coil), nodeNumber(node));
    case NodeClass::Ioc:
        return QStringLiteral("(%1)").arg(ownText(node));
    case NodeClass::Txio8:
        // Shows the raw sub-index after the "@", without adding one.
        return QStringLiteral("(%1@%2)").arg(ownText(node)).arg(node.subidx());
    case NodeClass::UioType1:
        return QStringLiteral("TXIO 08 UIO IO%1").arg(node.subidx() + 1);
    case NodeClass::UioType2:
        // Numbering starts at IO4 here and at IO1 for UioType1. The two ranges stay apart as long
        // as UioType1 uses sub-indices 0 to 2, which give IO1 to IO3.
        return QStringLiteral("TXIO 08 UIO IO%1").arg(node.subidx() + 4);
    case NodeClass::PadWettingValveCv:
        // shared_from_this() requires a node that a shared pointer already owns. The cast is
        // needed because appendSectionNumber() takes a pointer to a non-const node.
        return appendSectionNumber(std::const_pointer_cast<Data::Tree::Node>(node.shared_from_this()), ownText(node));
    // A group named by what it belongs to: the request signal below it reads "HRC request (Coil 1)",
    // as the release and the fan lock beside it do.
    case NodeClass::FreeCoolingValveCv:
    case NodeClass::HrcRequest:
        return parent ? labelTemplate(*parent) : QString();
    case NodeClass::Diagnosis:
        // A null template: data points keep their parameter text alone, and getNodeLabel() returns
        // it unfilled.
        return {};
    default:
        break;
    }
    // Classes without a rule of their own end here. The number appears just when there are several
    // instances: the second of them reads "<text> 2 (…)", a single one "<text> (…)".
    if (node.instanceCount() > 1)
        return QStringLiteral("%1 %2 (%3)").arg(ownText(node), nodeNumber(node), content);
    return QStringLiteral("%1 (%2)").arg(ownText(node), content);
}

QString TextsNodeClass::getNodeLabel(const Data::Tree::Node &node) const
{
    const QString label = labelTemplate(node);
    // Returning before ownText() is called also avoids its warning for a class without a text.
    if (label.isNull())
        return label;
    // replace() changes the string in place, so it works on a copy of the constant. At sub-index 1
    // a TempSensor's placeholder and " 2" become "Temperature sensor 2".
    return QString(label).replace(content, ownText(node)).trimmed();
}

QString TextsNodeClass::appendSectionNumber(const std::shared_ptr<Data::Tree::Node> &node, const QString &text) const
{
    if (!node)
        return text;
    // The node can be the section itself; if not, an ancestor of that class supplies the
    // sub-index. A section with sub-index 1 turns "Valve" into "Valve 2".
    const auto section = node->nodeClassId() == NodeClass::PadSplitWettingSection
        ? std::optional<int>(node->subidx())
        : node->ancestorSubidx(NodeClass::PadSplitWettingSection);
    if (section)
        return text + QStringLiteral(" ") + QString::number(*section + 1);
    // Outside a section the number is 1 while split wetting is on for this node; otherwise the
    // text stays without a number.
    if (ConfigObserver::isPadSplitWettingOnAt(node))
        return text + QStringLiteral(" 1");
    return text;
}

} // namespace Menu::Texts
