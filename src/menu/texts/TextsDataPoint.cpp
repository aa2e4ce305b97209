/*
 * Composes the label of a data point from its parameter text and its place in the tree. Apart from
 * one parameter class handled up front, getLabel() asks in a fixed order: the node's class, the
 * parameter class, then a template from the parameter class or else from the node; the first
 * answer wins. Templates carry the placeholder TextsNodeClass::content, which getLabel() fills
 * with the parameter text at the end, while the labels of the earlier steps are returned as they
 * are. Some labels also depend on values read elsewhere in the tree, such as the fan drive type,
 * so the same point can change its label when those values change.
 */
#include "menu/texts/TextsDataPoint.h"

#include "data/enum/ExtDeviceMonitorDeviceType.h"
#include "data/enum/FanDriveType.h"
#include "data/evt/menutexts/TextsEnumType.h"
#include "data/tree/EnumType.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/point/DataPoint.h"
#include "data/tree/point/EnumDataPoint.h"
#include "util/Logging.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

namespace Menu::Texts {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

// Serves node classes and parameter classes alike. Both arguments must give the same Id, so an
// optional parent class is checked and dereferenced before the call.
template<typename Id>
bool idIn(Id id, std::initializer_list<Id> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Node classes whose data points are labelled by their parameter text alone.
constexpr std::initializer_list<NodeClass::Id> plainNodeClasses = { NodeClass::Ioc, NodeClass::HeatExchanger,
    NodeClass::Txio8, NodeClass::DawSpray, NodeClass::AnalogInput, NodeClass::DigitalInput, NodeClass::AnalogOutput,
    NodeClass::DigitalOutput, NodeClass::TempSensor, NodeClass::PressSensor, NodeClass::TempSpSignal,
    NodeClass::PressSpSignal, NodeClass::FanCvSignal, NodeClass::TempSpOffsetSignal, NodeClass::PressSpOffsetSignal,
    NodeClass::SwitchSetpoint, NodeClass::Pid, NodeClass::StartMaintenanceRun, NodeClass::StartNightSetback,
    NodeClass::StartManualMode, NodeClass::SwitchHeatReglMode, NodeClass::StartInverseRun, NodeClass::MotorManagement,
    NodeClass::Slcmm, NodeClass::FanGroup, NodeClass::SwitchRelease, NodeClass::HumiditySensor,
    NodeClass::ForBypassValve, NodeClass::ForHrcValve, NodeClass::BypassValvePos, NodeClass::HrcValvePos,
    NodeClass::SwitchHrcRequest, NodeClass::ForCirculationPump, NodeClass::StartAlarmCirculationPump,
    NodeClass::SwitchFanLock, NodeClass::SwitchLimitSpOffsetMax, NodeClass::LimitSpOffsetMax,
    NodeClass::LimitBypassValvePosMax, NodeClass::SwitchLimitBypassValvePosMax, NodeClass::ForAmbientTemp,
    NodeClass::ForAmbientHumidity, NodeClass::ForWetBulbTemp, NodeClass::ForInletTemp, NodeClass::ForOutletTemp,
    NodeClass::ForBrinePress, NodeClass::ForRefrigPress, NodeClass::ForRefrigTemp,
    NodeClass::ForSpreadInletTempOutletTemp, NodeClass::ForSpreadOutletTempAmbientTemp,
    NodeClass::ForSpreadRefrigTempAmbientTemp, NodeClass::Zpe, NodeClass::UioType1, NodeClass::UioType2,
    NodeClass::SwitchSlcmmRelease, NodeClass::ForHrcAdvancedControlTemp,
    NodeClass::ForSpreadInletTempHrcAdvancedControlTemp, NodeClass::AnalogFanDrive, NodeClass::StartExtFanDriveAlarm,
    NodeClass::StartExtFanAlarm, NodeClass::HydroPad, NodeClass::PadWaterFlowSp, NodeClass::PadFullLoad,
    NodeClass::PadFullLoadRelease, NodeClass::SwitchPadFullLoadRelease, NodeClass::PadWettingValve,
    NodeClass::PadWaterMeter, NodeClass::PadWaterFlowDeviation, NodeClass::PadServiceMonitor,
    NodeClass::PadServiceMonitorWetting, NodeClass::PadServiceMonitorUptime, NodeClass::PadSurge,
    NodeClass::PadExtDrain, NodeClass::StartPadExtDrain, NodeClass::PadRelease, NodeClass::SwitchPadRelease,
    NodeClass::FreeCoolingRelease, NodeClass::SwitchFreeCoolingRelease, NodeClass::FreeCoolingValve,
    NodeClass::MasterFreeCoolingValveCv, NodeClass::FreeCoolingValveCvSignal, NodeClass::ForFreeCoolingValve,
    NodeClass::PasswordProtection, NodeClass::Vfd, NodeClass::DeviceData, NodeClass::StartCirculationPumpOperation,
    NodeClass::AutomaticPurge, NodeClass::PurgeValveOpen, NodeClass::ConductivityWarning,
    NodeClass::ConductivityWarningActive, NodeClass::PurgeExtDrain, NodeClass::SwitchPurgeExtDrain,
    NodeClass::BasinInletWaterMeter, NodeClass::BasinOutletWaterMeter, NodeClass::ConductivitySensor,
    NodeClass::PurgeRelease, NodeClass::SwitchPurgeRelease, NodeClass::NoiseBalancer, NodeClass::PadSplitWetting,
    NodeClass::ExtDeviceMonitor, NodeClass::SwitchExtDeviceSignal };

// Node classes whose data points are labelled by the node's class text.
constexpr std::initializer_list<NodeClass::Id> groupNodeClasses = { NodeClass::AllReglAlarmActive,
    NodeClass::AllReglWarningActive, NodeClass::MotorReglOperationActive, NodeClass::TempGroupAlarm,
    NodeClass::PressGroupAlarm, NodeClass::HumidityGroupAlarm, NodeClass::SpreadGroupAlarm };

// Parents under which a per-instance node's data points keep their parameter text.
constexpr std::initializer_list<NodeClass::Id> functionParentClasses
    = { NodeClass::Threshold, NodeClass::MaintenanceRun, NodeClass::Lcmm, NodeClass::SpOffset, NodeClass::InverseRun,
          NodeClass::Regulation, NodeClass::HrcOperation, NodeClass::HrcSystem, NodeClass::AnalogFanDrive,
          NodeClass::HydroPad, NodeClass::FreeCooling, NodeClass::CirculationPumpMonitor, NodeClass::NoiseBalancer };

// Parameter classes labelled by their text alone wherever they sit.
constexpr std::initializer_list<ParamClass::Id> plainParamClasses = { ParamClass::HeatExchanger,
    ParamClass::Refrigerant, ParamClass::UnitSystem, ParamClass::ReleaseActive, ParamClass::ModbusMapping,
    ParamClass::ModbusDataFormat, ParamClass::HrcRequestActive, ParamClass::AlarmCirculationPumpActive,
    ParamClass::FanLockActive, ParamClass::HrcControlMode, ParamClass::ModbusWatchdogMode };

// Sub-indices count from zero and shown numbers from one: sub-index 0 reads "1".
QString nodeNumberOf(const Data::Tree::Node &node)
{
    return QString::number(node.subidx() + 1);
}

// Reaches the feature by its path, starting from the node at hand. A missing feature node, a
// missing point, a point that is not a BoolParam and a point without content all count as off.
bool noiseBalancerOnFrom(const Data::Tree::Node &node)
{
    const auto feature = node.findNode(Data::Tree::Paths::motorManagementFeaturesNoiseBalancer());
    const auto on = feature
        ? std::dynamic_pointer_cast<Data::Tree::BoolParam>(feature->findDataPoint(ParamClass::NoiseBalancerOn))
        : nullptr;
    return on && on->content().value_or(false);
}

bool frequencyDrivesFrom(const Data::Tree::Node &node)
{
    const auto fans = node.findNode(Data::Tree::Paths::heatExchangerFans());
    const auto type = fans
        ? std::dynamic_pointer_cast<Data::Tree::EnumDataPoint>(fans->findDataPoint(ParamClass::CurFanDriveType))
        : nullptr;
    // content() is an optional: an empty one is unequal to any number, so an unknown drive type
    // counts as not being a frequency drive.
    return type && type->content() == int(Data::Enum::FanDriveType::FrequencyDrive);
}

// "${CONTENT} (<qualifier>)": the parameter text with a translated qualifier.
QString withQualifier(const QString &qualifier)
{
    // The first argument is itself the placeholder, so the result is still a template that someone
    // has to fill: getLabel() for the templates by parameter class, labelByNodeClass() for its own
    // use. The two-argument arg() fills both places in one pass, so a "%1" inside a translated
    // qualifier would not be filled again.
    return QStringLiteral("%1 (%2)").arg(TextsNodeClass::content, qualifier);
}

} // namespace

QString TextsDataPoint::getLabel(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint) const
{
    if (!dataPoint) {
        qCWarning(logCategoryMenuTexts) << "No text available for dataPoint: invalid DataPoint";
        return {};
    }
    return getLabel(*dataPoint);
}

QString TextsDataPoint::getLabel(const Data::Tree::DataPoint &dataPoint) const
{
    // A parameter class without a text is shown by the point's name in brackets. The bracketed
    // name then goes through the same steps as a text would, so numbers and qualifiers are still
    // added to it.
    QString paramText = m_paramClassTexts.getText(dataPoint.paramClassId());
    if (paramText.isEmpty())
        paramText = QStringLiteral("[%1]").arg(dataPoint.name());
    // The point refers to its node weakly, so the node can be gone by now. The locked pointer
    // keeps it alive for the rest of the method, which hands it on by reference.
    const auto node = dataPoint.node().lock();
    if (!node) {
        qCDebug(logCategoryMenuTexts) << "TextsDataPoint::getLabel: DataPoint has no parent node"
                                      << dataPoint.pathString();
        return paramText;
    }
    // Has to come before the node's class is asked: a class in plainNodeClasses would end the
    // search with the bare parameter text, without the section number.
    if (dataPoint.paramClassId() == ParamClass::PadManualWettingValveCv)
        return appendSectionNumber(dataPoint, paramText);
    // Any string in the optional ends the search, even an empty one; nullopt is what passes the
    // decision on to the next step.
    if (auto label = labelByNodeClass(dataPoint, *node, paramText))
        return *label;
    if (auto label = labelByParamClass(dataPoint, *node, paramText))
        return *label;
    // The template of the parameter class goes before the node's. When both are empty, as they can
    // be below a Diagnosis node, the parameter text stands alone.
    QString labelTemplate = templateByParamClass(dataPoint, *node);
    if (labelTemplate.isEmpty())
        labelTemplate = m_nodeClassTexts.labelTemplate(*node);
    if (labelTemplate.isEmpty())
        return paramText;
    // For a Nameserver node with sub-index 1 the template is the placeholder and " #2", so the
    // text "Address" becomes "Address #2". A template without the placeholder, such as the one for
    // SpOffsetOn, leaves the parameter text out. trimmed() removes the blank that stays at an edge
    // when a part of the template is empty.
    return labelTemplate.replace(TextsNodeClass::content, paramText).trimmed();
}

std::optional<QString> TextsDataPoint::labelByNodeClass(const Data::Tree::DataPoint &dataPoint,
    const Data::Tree::Node &node, const QString &paramText) const
{
    const NodeClass::Id nodeClass = node.nodeClassId();
    // Must be tried before plainNodeClasses, which holds ExtDeviceMonitor too: the rows that the
    // kind of device does not name drop through to their parameter text there.
    if (nodeClass == NodeClass::ExtDeviceMonitor) {
        if (auto label = labelOfExtDevice(dataPoint, node))
            return label;
    }
    if (idIn(nodeClass, plainNodeClasses))
        return paramText;
    // The parameter text is not used for these classes. If the class has no text, getText() warns
    // and the label is empty.
    if (idIn(nodeClass, groupNodeClasses))
        return m_nodeClassTexts.getText(nodeClass);
    // Can be empty. The comparison with ForFan is false then, and the other cases test it before
    // they dereference it.
    const auto parentClass = node.parentNodeClassId();
    switch (nodeClass) {
    case NodeClass::FanCv:
        // The qualifier needs all three conditions: the FanCv point, a node directly below ForFan,
        // and the noise balancer switched on. The tree lookup comes last, so it is skipped for
        // other points. The placeholder is filled here because getLabel() returns this label
        // without a replacement of its own.
        if (dataPoint.paramClassId() == ParamClass::FanCv && parentClass == NodeClass::ForFan
            && noiseBalancerOnFrom(node))
            return withQualifier(
                QCoreApplication::translate("TextsDataPoint", "with offset", "Control value (with offset)"))
                .replace(TextsNodeClass::content, paramText)
                .trimmed();
        return paramText;
    case NodeClass::ForCoil:
    case NodeClass::ForFanGroup:
    case NodeClass::ForFan:
        // Directly below a function such as HydroPad the instance is left out. Below another
        // parent, or with none, a ForCoil node with sub-index 1 turns "Operation" into "Operation
        // (Coil 2)".
        if (parentClass && idIn(*parentClass, functionParentClasses))
            return paramText;
        // The node's own label names only the instance ("(Coil 1)"): the point's text goes first.
        return paramText + QStringLiteral(" ") + m_nodeClassTexts.getNodeLabel(node);
    case NodeClass::Regulation:
        if (parentClass && idIn(*parentClass, functionParentClasses))
            return paramText;
        // Leaves the choice to the parameter class. If that has no rule either, the node's
        // template for Regulation is the placeholder alone, which gives the parameter text again.
        return std::nullopt;
    case NodeClass::Startup:
        // The menu decorator of a rated fan speed adds its motor frequency itself.
        return paramText;
    default:
        return std::nullopt;
    }
}

// Finds the point's row in the table by its parameter class, reads the kind of device from another
// point of the same node and puts the kind's text into the row's translated pattern. Each nullopt
// sends the caller back to the plain parameter text.
std::optional<QString> TextsDataPoint::labelOfExtDevice(const Data::Tree::DataPoint &dataPoint,
    const Data::Tree::Node &node) const
{
    struct KindLabel
    {
        ParamClass::Id paramClass;
        // Takes the braced pair of source and comment that QT_TRANSLATE_NOOP3 expands to, so the
        // order of these two members must stay as it is.
        struct
        {
            const char *source;
            const char *comment;
        } text;
    };
    // The macro just marks the strings for extraction; the lookup happens in translate() at the
    // end of the method. Context, source and comment have to be the same in both places for the
    // entry to be found. A further parameter class needs a row here and nothing else in this
    // method.
    static const KindLabel kindLabels[] = {
        { ParamClass::ExtDeviceMonitorSignalActive,
            QT_TRANSLATE_NOOP3("TextsDataPoint", "%1 signal", "External device's kind: THD filter signal") },
        { ParamClass::ExtDeviceMonitorAlarmActive,
            QT_TRANSLATE_NOOP3("TextsDataPoint", "%1 alarm", "External device's kind: THD filter alarm") },
        { ParamClass::ExtDeviceMonitorWarningActive,
            QT_TRANSLATE_NOOP3("TextsDataPoint", "%1 warning", "External device's kind: THD filter warning") },
        { ParamClass::ExtDeviceMonitorAlarmOn,
            QT_TRANSLATE_NOOP3("TextsDataPoint", "Raise %1 alarm", "External device's kind: Raise THD filter alarm") },
        { ParamClass::ExtDeviceMonitorWarningOn,
            QT_TRANSLATE_NOOP3("TextsDataPoint", "Raise %1 warning",
                "External device's kind: Raise THD filter warning") },
    };
    const auto found = std::find_if(std::begin(kindLabels), std::end(kindLabels),
        [&dataPoint](const KindLabel &label) { return label.paramClass == dataPoint.paramClassId(); });
    if (found == std::end(kindLabels))
        return std::nullopt;
    const auto kindPoint = std::dynamic_pointer_cast<Data::Tree::EnumDataPoint>(
        node.findDataPoint(ParamClass::ExtDeviceMonitorDeviceType));
    // Empty when the node has no such point or the point has no content. Either case is treated
    // like the generic device.
    const auto kind = kindPoint ? kindPoint->content() : std::nullopt;
    if (!kind || *kind == int(Data::Enum::ExtDeviceMonitorDeviceType::GenericDevice))
        return std::nullopt;
    const QString kindText
        = Menu::Texts::TextsEnumType().getText(Data::Tree::EnumType::ExtDeviceMonitorDeviceType, *kind);
    // Without this check a kind that has no text would leave a hole in the pattern, " alarm" in
    // place of "THD filter alarm".
    if (kindText.isEmpty())
        return std::nullopt;
    // The pattern is translated as a whole and the kind put in afterwards, so a language can place
    // the kind where its grammar wants it.
    return QCoreApplication::translate("TextsDataPoint", found->text.source, found->text.comment).arg(kindText);
}

std::optional<QString> TextsDataPoint::labelByParamClass(const Data::Tree::DataPoint &dataPoint,
    const Data::Tree::Node &node, const QString &paramText) const
{
    const ParamClass::Id paramClass = dataPoint.paramClassId();
    if (idIn(paramClass, plainParamClasses))
        return paramText;
    switch (paramClass) {
    // The node's text takes the place of the parameter text, which is left out.
    case ParamClass::ConductivityValue:
        return m_nodeClassTexts.getText(node.nodeClassId());
    // The number is the node's own: "Setpoint" on a node with sub-index 1 reads "Setpoint 2". As
    // this is a finished label, the node's template is not asked; for a Setpoint node with a
    // parent it would name the parent instead.
    case ParamClass::TempSp:
    case ParamClass::PressSp:
        return paramText + QStringLiteral(" ") + nodeNumberOf(node);
    default:
        return std::nullopt;
    }
}

QString TextsDataPoint::templateByParamClass(const Data::Tree::DataPoint &dataPoint, const Data::Tree::Node &node) const
{
    const ParamClass::Id paramClass = dataPoint.paramClassId();
    const QString blank = QStringLiteral(" ");
    const QString nodeText = m_nodeClassTexts.getText(node.nodeClassId());
    switch (paramClass) {
    // The node says what is measured and the parameter goes in parentheses: a node text "Inlet
    // temperature" with the parameter text "Source" gives "Inlet temperature (Source)".
    case ParamClass::TempSrc:
    case ParamClass::PressSrc:
    case ParamClass::HumiditySrc:
    case ParamClass::ConductivitySrc:
        return QStringLiteral("%1 (%2)").arg(nodeText, TextsNodeClass::content);
    case ParamClass::ThresholdDependOn:
        return TextsNodeClass::content + blank + nodeText;
    // Holds no placeholder, so the parameter text does not appear: a node text "Offset" with
    // sub-index 0 gives "Offset 1".
    case ParamClass::SpOffsetOn:
        return nodeText + blank + nodeNumberOf(node);
    case ParamClass::BelongsToFanRow:
        return TextsNodeClass::content + blank + nodeNumberOf(node);
    case ParamClass::EcFanSpeedRpm:
    case ParamClass::EcFanSpeedPercent:
        // The empty string is no label but hands over to the node's template. It is also the
        // result when the drive type cannot be read, so the qualifier appears just for a known
        // frequency drive.
        return frequencyDrivesFrom(node)
            ? withQualifier(QCoreApplication::translate("TextsDataPoint", "calculated", "Fan speed (calculated)"))
            : QString();
    // With the node text "Setpoint" and sub-index 0, getLabel() ends up with "Setpoint 1
    // (Source)".
    case ParamClass::TempSpSrc:
    case ParamClass::PressSpSrc:
        return QStringLiteral("%1 %2 (%3)").arg(nodeText, nodeNumberOf(node), TextsNodeClass::content);
    case ParamClass::FanAirVolume:
        // The volume is marked as a total on the Fans node itself; on a node of another class the
        // node's template decides.
        return node.nodeClassId() == NodeClass::Fans
            ? withQualifier(QCoreApplication::translate("TextsDataPoint", "total", "Total air volume"))
            : QString();
    default:
        return {};
    }
}

QString TextsDataPoint::appendSectionNumber(const Data::Tree::DataPoint &dataPoint, const QString &text) const
{
    // If the node is gone, lock() gives a null pointer, and the text comes back unchanged.
    return m_nodeClassTexts.appendSectionNumber(dataPoint.node().lock(), text);
}

QString TextsDataPoint::noValueText() const
{
    return QCoreApplication::translate("TextsDataPoint", "no value", "Indication for a missing value.");
}

} // namespace Menu::Texts
