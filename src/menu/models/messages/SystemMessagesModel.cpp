/*
 * Holds one row per entry of a fixed message table and a closing row, and reads flags, texts and
 * names from the data tree when a role is asked for. The constructor binds the rows to their
 * flags. A flag's change announces the row's state and all headers, then looks for fans and inputs
 * that have come since; a change of those announces just the texts. A row's number is its position
 * in m_entries and, for the messages, in the table too, so the order of the table is the order on
 * screen.
 */
#include "menu/models/messages/SystemMessagesModel.h"

#include "data/enum/EcFanErrorState.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "menu/texts/ListText.h"
#include "menu/texts/TextsNodeClass.h"
#include "util/Logging.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <array>

namespace Menu::Models {

namespace {

using Data::Tree::ParamClass;
using Data::Tree::PurePath;
namespace Paths = Data::Tree::Paths;

// Must equal the context written out in the table's macros: lupdate collects the keys from
// literals, and translate() finds them again under this name. With another name the bare key would
// be shown.
const char *const systemMessagesContext = "Menu::Models::SystemMessagesModel";

// One line of the table: where a flag lives, which flag it is, how its message is classed and
// which text it has.
struct SystemMessage
{
    // A function rather than a path, so the table holds no copies of the paths and asks for one
    // when the flag is looked up.
    const PurePath &(*node)();
    // Has to be unique in the table: onFlagChanged() and messageHead() find their entry by this id
    // alone, without the node, and take the first match.
    ParamClass::Id flag;
    SystemMessageType::Id type;
    // The parameter-class key and its disambiguation, translated into the message.
    struct
    {
        const char *source;
        const char *comment;
    } key;
};

// Alarms before warnings: the per-type numbering of the filter relies on it. Some flags called
// alarms are shown as warnings; a fan's failure is an alarm, as its events and the diagnosis call it.
const std::array<SystemMessage, 22> &systemMessages()
{
    using T = SystemMessageType;
    // Built at the first call and shared afterwards. The size stands in the return type as well,
    // and both must grow with a new line. A size larger than the list would compile and leave
    // entries whose node function is null, which appendMessages() would call. At present rows 0 to
    // 5 are alarms and rows 6 to 21 warnings.
    static const std::array<SystemMessage, 22> messages { {
        { Paths::motorManagementFeaturesDiagnosis, ParamClass::AllFansVitalAlarmActive, T::AlarmMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "AllFansVitalAlarmActive", "SystemMessagesModel") },
        { Paths::motorManagementFeaturesDiagnosis, ParamClass::OneExtFanDriveAlarmActive, T::AlarmMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "OneExtFanDriveAlarmActive",
                "SystemMessagesModel") },
        { Paths::motorManagementFeaturesDiagnosis, ParamClass::OneMonitorReglAlarmActive, T::AlarmMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "OneMonitorReglAlarmActive",
                "SystemMessagesModel") },
        { Paths::hydroPadFeaturesDiagnosis, ParamClass::PadWaterFlowSpAlarmActive, T::AlarmMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "PadWaterFlowSpAlarmActive",
                "SystemMessagesModel") },
        { Paths::featuresExtDeviceMonitor, ParamClass::ExtDeviceMonitorAlarmActive, T::AlarmMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "ExtDeviceMonitorAlarmActive",
                "SystemMessagesModel") },
        { Paths::motorManagementFeaturesDiagnosis, ParamClass::OneFanVitalAlarmActive, T::AlarmMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "OneFanVitalAlarmActive", "SystemMessagesModel") },
        { Paths::motorManagementFeaturesDiagnosis, ParamClass::OneExtFanAlarmActive, T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "OneExtFanAlarmActive", "SystemMessagesModel") },
        { Paths::motorManagementFeaturesDiagnosis, ParamClass::OneCirculationPumpWarningActive, T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "OneCirculationPumpWarningActive",
                "SystemMessagesModel") },
        { Paths::motorManagementFeaturesDiagnosis, ParamClass::OneCirculationPumpMonitorWarningActive,
            T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "OneCirculationPumpMonitorWarningActive",
                "SystemMessagesModel") },
        { Paths::flowControlFeaturesDiagnosis, ParamClass::OneValveEmcyAlarmActive, T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "OneValveEmcyAlarmActive", "SystemMessagesModel") },
        { Paths::motorManagementFeaturesDiagnosis, ParamClass::DawWarningActive, T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "DawWarningActive", "SystemMessagesModel") },
        { Paths::motorManagementFeaturesDiagnosis, ParamClass::OneMonitorReglWarningActive, T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "OneMonitorReglWarningActive",
                "SystemMessagesModel") },
        { Paths::motorManagementFeaturesDiagnosis, ParamClass::OneSensorAlarmActive, T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "OneSensorAlarmActive", "SystemMessagesModel") },
        { Paths::motorManagementFeaturesDiagnosis, ParamClass::OneTxio8WarningActive, T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "OneTxio8WarningActive", "SystemMessagesModel") },
        { Paths::diagnosis, ParamClass::OneModbusWatchdogWarningActive, T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "OneModbusWatchdogWarningActive",
                "SystemMessagesModel") },
        { Paths::hydroPadFeaturesDiagnosisPadWaterFlowDeviation, ParamClass::PadWaterFlowDeviationWarnActive,
            T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "PadWaterFlowDeviationWarnActive",
                "SystemMessagesModel") },
        { Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorWetting,
            ParamClass::PadServiceMonitorWettingPreWarnActive, T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "PadServiceMonitorWettingPreWarnActive",
                "SystemMessagesModel") },
        { Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorUptime,
            ParamClass::PadServiceMonitorUptimePreWarnActive, T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "PadServiceMonitorUptimePreWarnActive",
                "SystemMessagesModel") },
        { Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorWetting,
            ParamClass::PadServiceMonitorWettingWarnActive, T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "PadServiceMonitorWettingWarnActive",
                "SystemMessagesModel") },
        { Paths::hydroPadFeaturesDiagnosisPadServiceMonitorPadServiceMonitorUptime,
            ParamClass::PadServiceMonitorUptimeWarnActive, T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "PadServiceMonitorUptimeWarnActive",
                "SystemMessagesModel") },
        { Paths::automaticPurgeFeaturesDiagnosisConductivityWarning, ParamClass::ConductivityWarnActive,
            T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "ConductivityWarnActive", "SystemMessagesModel") },
        { Paths::featuresExtDeviceMonitor, ParamClass::ExtDeviceMonitorWarningActive, T::WarningMessage,
            QT_TRANSLATE_NOOP3("Menu::Models::SystemMessagesModel", "ExtDeviceMonitorWarningActive",
                "SystemMessagesModel") },
    } };
    return messages;
}

} // namespace

SystemMessagesModel::SystemMessagesModel(const std::shared_ptr<Data::Tree::Node> &rootNode)
    : m_rootNode(rootNode)
{
    beginResetModel();
    appendMessages(rootNode);
    // The closing page has no flag; roleData() takes the missing flag together with this type as
    // active. It must come last, here as row 22 after the 22 messages.
    m_entries.push_back({ nullptr, SystemMessageType::FinalMessage });
    endResetModel();
    // Covers the inputs and fans that exist by now; those that come later are picked up with the
    // next change of a flag or of the fan count.
    followNamedSources();
}

SystemMessagesModel::~SystemMessagesModel() = default;

// Binds the flags in table order. getNode() is used here, while the inputs and fans are looked up
// with findNode(), which adds nothing to the tree.
void SystemMessagesModel::appendMessages(const std::shared_ptr<Data::Tree::Node> &rootNode)
{
    for (const SystemMessage &message : systemMessages()) {
        const auto node = rootNode ? rootNode->getNode(message.node()) : nullptr;
        const auto flag = Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, message.flag);
        if (flag) {
            // The connection belongs to the flag itself, so capturing the shared pointer would
            // make the flag keep itself alive. The raw pointer is enough, as the entry below holds
            // the flag.
            const Data::Tree::DataPoint *sender = flag.get();
            connect(flag.get(), &Data::Tree::BoolProcessData::contentChanged, this,
                [this, sender] { onFlagChanged(sender); });
        }
        // A message without a flag gets its row all the same, which keeps the row numbers in step
        // with the table. It reads as inactive and its text is empty.
        m_entries.push_back({ flag, message.type });
    }
}

// All headers follow the active messages, so every row's header changes with one flag.
void SystemMessagesModel::onFlagChanged(const Data::Tree::DataPoint *sender)
{
    // Compares parameter classes, not addresses, and passes over the entries without a flag, such
    // as the closing page.
    const auto found = std::find_if(m_entries.cbegin(), m_entries.cend(), [sender](const Entry &entry) {
        return entry.dataPoint && entry.dataPoint->paramClassId() == sender->paramClassId();
    });
    if (found == m_entries.cend())
        return;
    const QModelIndex changed = index(int(found - m_entries.cbegin()));
    // Two signals because the ranges differ: the state changes in one row, the header in all of
    // them.
    emit dataChanged(changed, changed, { IsActiveRole });
    emit dataChanged(index(0), index(rowCount() - 1), { HeaderTextRole });
    // A fan or an input may have come since the last flag: its changes are followed from now on.
    followNamedSources();
}

void SystemMessagesModel::onNamedSourceChanged()
{
    // Announces all rows, although just the sensor and the fan failure messages list names; this
    // saves a search for the two. The closing page keeps the range from being empty. ListHeadRole
    // is left out because the head does not depend on the sources.
    emit dataChanged(index(0), index(rowCount() - 1), { TextRole, ListNamesRole });
}

// Fans added with the count are followed from now on.
void SystemMessagesModel::onFanCountChanged()
{
    // Connects first, so that a new fan is already followed when the views read the texts again.
    followNamedSources();
    onNamedSourceChanged();
}

// Runs again with each flag or count change, so a source may be met many times.
// Qt::UniqueConnection drops the repeats; without it one change would call the slot once per run.
// It works for member functions but not for lambdas, so the slots here have to stay member
// functions.
void SystemMessagesModel::followNamedSources()
{
    // Takes flags and enumerated states. A null point fails both casts and is passed over, as is a
    // point of another kind.
    const auto follow = [this](const std::shared_ptr<Data::Tree::DataPoint> &point) {
        if (const auto flag = std::dynamic_pointer_cast<Data::Tree::BoolProcessData>(point))
            connect(flag.get(), &Data::Tree::BoolProcessData::contentChanged, this,
                &SystemMessagesModel::onNamedSourceChanged, Qt::UniqueConnection);
        else if (const auto state = std::dynamic_pointer_cast<Data::Tree::EnumProcessData>(point))
            connect(state.get(), &Data::Tree::EnumProcessData::contentChanged, this,
                &SystemMessagesModel::onNamedSourceChanged, Qt::UniqueConnection);
    };
    // Every data point that sensorsInAlarm() and fansInFailure() read has to be followed in this
    // method, or a shown name would go stale until the next flag change.
    for (const auto &input : sensorInputs())
        follow(input ? input->findDataPoint(ParamClass::SignalMonitorStateAlarm) : nullptr);
    if (const auto count = fanCount())
        connect(count.get(), &Data::Tree::Int64Param::contentChanged, this, &SystemMessagesModel::onFanCountChanged,
            Qt::UniqueConnection);
    // Covers the fans within the count. A fan that drops out of it stays connected; its changes
    // then cause a fresh read, in which fans() leaves it out.
    for (const auto &fan : fans()) {
        follow(fan ? fan->findDataPoint(ParamClass::EcFanErrorState) : nullptr);
        follow(fan ? fan->findDataPoint(ParamClass::EcFanAlarmActive) : nullptr);
    }
}

int SystemMessagesModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: the rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant SystemMessagesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) {
        qCWarning(logCategoryMenuModelsSystemMessages) << "SystemMessages: invalid index:" << index;
        return {};
    }
    // A row past the end gives an empty value without a log entry, unlike an invalid index.
    if (index.row() >= rowCount())
        return {};
    return roleData(m_entries.at(std::size_t(index.row())), index.row(), role);
}

QVariant SystemMessagesModel::roleData(const Entry &entry, int row, int role) const
{
    switch (role) {
    case IsActiveRole:
        // A flag that holds no value yet counts as inactive.
        if (entry.dataPoint)
            return entry.dataPoint->content().value_or(false);
        // True for the closing page; a message whose flag could not be bound ends up here too and
        // is inactive.
        return entry.type == SystemMessageType::FinalMessage;
    case TextRole:
        // The same head and names as the two list roles give, put together into one text.
        return entry.dataPoint
            ? Menu::Texts::ListText::joined(messageHead(*entry.dataPoint), messageNames(*entry.dataPoint))
            : QString();
    case ListHeadRole:
        return entry.dataPoint ? messageHead(*entry.dataPoint) : QString();
    case ListNamesRole:
        return entry.dataPoint ? messageNames(*entry.dataPoint) : QStringList();
    case TypeIdRole:
        return QVariant::fromValue(entry.type);
    case TypeTextRole:
        return typeText(entry.type);
    case HeaderTextRole:
        // Numbers the row within the whole model, active or not: row 6, the first warning, reads
        // "7/23: Warning", where 23 is the 22 messages and the closing page. The filter's header
        // counts within a type instead.
        return QStringLiteral("%1/%2: %3").arg(row + 1).arg(rowCount()).arg(typeText(entry.type));
    default:
        // Qt::DisplayRole arrives here as well, so a delegate has to ask for the roles by name.
        qCWarning(logCategoryMenuModelsSystemMessages) << "No data available for role:" << role;
        return {};
    }
}

// The names are what QML delegates bind to, so a renamed one breaks them without a compile error.
// The base class's default names are not included.
QHash<int, QByteArray> SystemMessagesModel::roleNames() const
{
    return { { IsActiveRole, "isActive" }, { TextRole, "text" }, { TypeIdRole, "typeId" }, { TypeTextRole, "typeText" },
        { HeaderTextRole, "headerText" }, { ListHeadRole, "listHead" }, { ListNamesRole, "listNames" } };
}

QString SystemMessagesModel::typeText(int type)
{
    switch (type) {
    case SystemMessageType::AlarmMessage:
        return tr("Alarm");
    case SystemMessageType::WarningMessage:
        return tr("Warning");
    case SystemMessageType::FinalMessage:
        return tr("End");
    default:
        return {};
    }
}

QString SystemMessagesModel::messageHead(const Data::Tree::DataPoint &dataPoint) const
{
    const auto &messages = systemMessages();
    // Finds the table line by the flag's parameter class, as an entry keeps the flag and the type
    // but not the text key.
    const auto found = std::find_if(messages.cbegin(), messages.cend(),
        [&dataPoint](const SystemMessage &message) { return message.flag == dataPoint.paramClassId(); });
    if (found == messages.cend()) {
        qCDebug(logCategoryMenuModelsSystemMessages) << "No message for data point:" << dataPoint;
        // A flag outside the table shows its own name, untranslated.
        return dataPoint.name();
    }
    // Source and comment must both match the table's macro, as the comment is part of the key.
    return QCoreApplication::translate(systemMessagesContext, found->key.source, found->key.comment);
}

// Picks the source list by the flag; the other messages stand without names. Nothing is cached, so
// a list is as current as the tree at the time of the call.
QStringList SystemMessagesModel::messageNames(const Data::Tree::DataPoint &dataPoint) const
{
    if (dataPoint.paramClassId() == ParamClass::OneSensorAlarmActive)
        return sensorsInAlarm();
    if (dataPoint.paramClassId() == ParamClass::OneFanVitalAlarmActive)
        return fansInFailure();
    return {};
}

// The inputs that report into the sensor error: the board's analog inputs and the universal pins
// of the I/O modules. Looked up without creating anything, as modules come and go.
std::vector<std::shared_ptr<Data::Tree::Node>> SystemMessagesModel::sensorInputs() const
{
    // Board inputs first, then module by module and pin by pin, which is also the order of the
    // names in the message. An input that is not in the tree leaves a null entry, so callers must
    // check each one.
    std::vector<std::shared_ptr<Data::Tree::Node>> inputs;
    for (int input = 0; input < Paths::iocAnalogInputCount; ++input)
        inputs.push_back(m_rootNode ? m_rootNode->findNode(Paths::envDevicesIocAnalogInput(input)) : nullptr);
    for (int module = 0; module < Paths::ioModuleCount; ++module) {
        for (int pin = 0; pin < Paths::uioType1Count; ++pin)
            inputs.push_back(
                m_rootNode ? m_rootNode->findNode(Paths::envDevicesTxio8ZpeUioUioType1(module, pin)) : nullptr);
    }
    return inputs;
}

std::shared_ptr<Data::Tree::Int64Param> SystemMessagesModel::fanCount() const
{
    const auto fansNode = m_rootNode ? m_rootNode->findNode(Paths::heatExchangerFans()) : nullptr;
    // The cast gives null as well when the data point is of another type, and callers then treat
    // the count as unknown.
    return fansNode ? std::dynamic_pointer_cast<Data::Tree::Int64Param>(fansNode->findDataPoint(ParamClass::FanCount))
                    : nullptr;
}

// The nodes of the fans the unit is configured with, looked up without creating anything. The
// nodes of fans beyond the count stay in the tree with what they last held.
std::vector<std::shared_ptr<Data::Tree::Node>> SystemMessagesModel::fans() const
{
    const auto count = fanCount();
    // No count, an empty one or a negative one gives no fans, and one above Paths::fanCount is cut
    // to it. The clamp works on 64 bits, before the conversion to int could change a large value.
    // A count of 3 gives the fans 0 to 2.
    const int fitted = count ? int(std::clamp<qint64>(count->content().value_or(0), 0, Paths::fanCount)) : 0;
    std::vector<std::shared_ptr<Data::Tree::Node>> nodes;
    // A fan without a node keeps its place as null, because fansInFailure() derives the fan's
    // number from the position.
    for (int fan = 0; fan < fitted; ++fan)
        nodes.push_back(m_rootNode ? m_rootNode->findNode(Paths::envActuatorsEcFan(fan)) : nullptr);
    return nodes;
}

QStringList SystemMessagesModel::sensorsInAlarm() const
{
    const Menu::Texts::TextsNodeClass texts;
    QStringList names;
    for (const auto &input : sensorInputs()) {
        const auto alarm = input ? input->findDataPoint(ParamClass::SignalMonitorStateAlarm) : nullptr;
        // Read as a variant, so the alarm may be a flag or a state; an empty variant converts to
        // false and the input is not named.
        if (alarm && alarm->variantContent().toBool())
            names << texts.getNodeLabel(*input);
    }
    return names;
}

// A fan fails with an error (no answer, a failed start-up) or an alarm of its own. Each is named
// as the title of its menu page names it.
QStringList SystemMessagesModel::fansInFailure() const
{
    QStringList names;
    const auto nodes = fans();
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const auto &fan = nodes[index];
        const auto error = fan ? fan->findDataPoint(ParamClass::EcFanErrorState) : nullptr;
        const auto alarm = fan ? fan->findDataPoint(ParamClass::EcFanAlarmActive) : nullptr;
        // An error state that is absent or empty is no failure. It has to be checked for validity
        // first, since toInt() would turn it into 0 and it would be judged like a real state.
        const QVariant errorState = error ? error->variantContent() : QVariant();
        const bool failed = errorState.isValid() && errorState.toInt() != Data::Enum::EcFanErrorState::NoError;
        // Either sign is enough, and a fan with both is named once. Numbers start at 1 and follow
        // the position: if the second of three fans has no node, the third is still "Fan #3".
        if (failed || (alarm && alarm->variantContent().toBool()))
            names << QCoreApplication::translate("TextsMenuLevel", "Fan #%1").arg(index + 1);
    }
    return names;
}

} // namespace Menu::Models
