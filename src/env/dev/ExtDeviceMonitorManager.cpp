/*
 * Turns one boolean signal into an event and two indications. The switch member feeds the signal
 * data point; its contentChanged runs onInputSignalChanged, which hands the value to the state
 * chart and, separately, to the event monitor. Changes of the input assignment and of the two
 * enable parameters reach the chart through setScProperty as well, and the chart answers through
 * its two state handlers, which write the indications. The constructor reads the present values
 * itself, because the change signals tell nothing about what was there before.
 */
#include "env/dev/ExtDeviceMonitorManager.h"
#include "env/dev/ExtDeviceSignalSwitchCore.h"

#include "ExtDeviceMonitorSc.h"
#include "data/evt/EventManager.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "util/Logging.h"

#include <QScxmlDataModel>
#include <QVariantMap>

namespace Env::Dev {

using Data::Tree::dataPointOf;

namespace {

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::ParamClass;

// These strings are matched at run time and must equal the names used in the state chart; the
// compiler does not notice a difference.
const QString monitorEnabledName = QStringLiteral("monitorEnabled");
const QString signalActiveName = QStringLiteral("signalActive");
const QString alarmOnName = QStringLiteral("alarmOn");
const QString warningOnName = QStringLiteral("warningOn");
const QString alarmActiveState = QStringLiteral("AlarmActive");
const QString warningActiveState = QStringLiteral("WarningActive");

} // namespace

ExtDeviceMonitorManager::Indication::Indication(std::shared_ptr<BoolParam> enable,
    std::shared_ptr<BoolProcessData> active)
    : m_enable(std::move(enable))
    , m_active(std::move(active))
{
}

ExtDeviceMonitorManager::Indication::~Indication()
{
    // The class forbids copying because a destroyed copy would empty a data point that the
    // original still serves.
    if (m_active)
        m_active->setContent(std::nullopt);
}

// A missing parameter and an empty one both count as disabled, so an indication needs an explicit
// true.
bool ExtDeviceMonitorManager::Indication::isEnabled() const
{
    return m_enable ? m_enable->content().value_or(false) : false;
}

void ExtDeviceMonitorManager::Indication::setActive(bool active)
{
    if (m_active)
        m_active->setContent(active);
}

ExtDeviceMonitorManager::ExtDeviceMonitorManager(std::shared_ptr<Data::Tree::Node> node,
    Data::Evt::EventManager *eventManager)
    : TreeProcessor(node)
    , m_signal(dataPointOf<BoolProcessData>(node, ParamClass::ExtDeviceMonitorSignalActive))
    , m_deviceType(dataPointOf<Data::Tree::EnumParam>(node, ParamClass::ExtDeviceMonitorDeviceType))
    , m_digitalInputSrc(dataPointOf<Data::Tree::NodeParam>(ExtDeviceSignalSwitchCore::switchNodeOf(node),
          ParamClass::DigitalInputSrc))
    , m_alarm(dataPointOf<BoolParam>(node, ParamClass::ExtDeviceMonitorAlarmOn),
          dataPointOf<BoolProcessData>(node, ParamClass::ExtDeviceMonitorAlarmActive))
    , m_warning(dataPointOf<BoolParam>(node, ParamClass::ExtDeviceMonitorWarningOn),
          dataPointOf<BoolProcessData>(node, ParamClass::ExtDeviceMonitorWarningActive))
    , m_signalSwitch(node)
    , m_sc(std::make_unique<ExtDeviceMonitorSc>())
    , m_eventManager(eventManager)
{
    // The event manager finishes every open event at start-up, so a signal that is already
    // active is recorded again now rather than at its next change.
    buildEventMonitor();

    // Direct connection: the handler runs inside the write to the signal. This connection alone is
    // kept in a Disconnector, so that the destructor can cut it ahead of everything else.
    if (m_signal) {
        m_signalConnection
            = std::make_unique<Util::Disconnector>(connect(m_signal.get(), &BoolProcessData::contentChanged, this,
                &ExtDeviceMonitorManager::onInputSignalChanged, Qt::DirectConnection));
    }
    if (m_deviceType) {
        connect(m_deviceType.get(), &Data::Tree::EnumParam::contentChanged, this,
            &ExtDeviceMonitorManager::onExtDeviceTypeChanged, Qt::DirectConnection);
    }
    if (m_digitalInputSrc) {
        connect(m_digitalInputSrc.get(), &Data::Tree::NodeParam::contentChanged, this,
            &ExtDeviceMonitorManager::onDigitalInputSrcChanged, Qt::DirectConnection);
    }
    if (m_alarm.enable()) {
        connect(m_alarm.enable().get(), &BoolParam::contentChanged, this,
            &ExtDeviceMonitorManager::onAlarmEnableChanged, Qt::DirectConnection);
    }
    if (m_warning.enable()) {
        connect(m_warning.enable().get(), &BoolParam::contentChanged, this,
            &ExtDeviceMonitorManager::onWarningEnableChanged, Qt::DirectConnection);
    }
    // Connected before the start, so that the first entry into either state is not missed.
    m_sc->connectToState(alarmActiveState, this, &ExtDeviceMonitorManager::onScAlarmActiveChanged);
    m_sc->connectToState(warningActiveState, this, &ExtDeviceMonitorManager::onScWarningActiveChanged);

    // The values must be set before init(), which takes them over into the data model; the chart
    // then starts from the present situation and not from defaults.
    m_sc->setInitialValues(QVariantMap {
        { monitorEnabledName, monitorEnabled() },
        { signalActiveName, signalActive() },
        { alarmOnName, m_alarm.isEnabled() },
        { warningOnName, m_warning.isEnabled() },
    });
    m_sc->init();
    qCDebug(logCategoryEnvDevExtDeviceMonitor) << "SCXML initial:" << m_sc->initialValues();
    m_sc->start();

    // Gives both indications a definite true or false instead of empty; later changes come through
    // the state handlers.
    m_alarm.setActive(m_sc->isActive(alarmActiveState));
    m_warning.setActive(m_sc->isActive(warningActiveState));
}

ExtDeviceMonitorManager::~ExtDeviceMonitorManager()
{
    // The switch empties the signal when it goes; that write must not reach this object.
    m_signalConnection.reset();
    // Event monitor and chart go while the indications still exist. Afterwards the members are
    // destroyed in reverse order: the switch first, then the warning and the alarm, which empty
    // their data points.
    m_eventMonitor.reset();
    m_sc.reset();
}

void ExtDeviceMonitorManager::onInputSignalChanged()
{
    const bool active = signalActive();
    setScProperty(signalActiveName, active);
    if (m_eventMonitor)
        m_eventMonitor->setEventActive(active);
}

// The reset is separate from the rebuild because buildEventMonitor returns early when the new type
// is empty; without it the monitor of the old type would stay.
void ExtDeviceMonitorManager::onExtDeviceTypeChanged()
{
    // Destroying the monitor ends a running event of the old type.
    m_eventMonitor.reset();
    buildEventMonitor();
}

void ExtDeviceMonitorManager::onDigitalInputSrcChanged()
{
    setScProperty(monitorEnabledName, monitorEnabled());
}

void ExtDeviceMonitorManager::onAlarmEnableChanged()
{
    setScProperty(alarmOnName, m_alarm.isEnabled());
}

void ExtDeviceMonitorManager::onWarningEnableChanged()
{
    setScProperty(warningOnName, m_warning.isEnabled());
}

void ExtDeviceMonitorManager::onScAlarmActiveChanged(bool active)
{
    m_alarm.setActive(active);
}

void ExtDeviceMonitorManager::onScWarningActiveChanged(bool active)
{
    m_warning.setActive(active);
}

bool ExtDeviceMonitorManager::signalActive() const
{
    return m_signal ? m_signal->content().value_or(false) : false;
}

// Having an assignment is what counts: the node it names is not looked at here.
bool ExtDeviceMonitorManager::monitorEnabled() const
{
    return m_digitalInputSrc && m_digitalInputSrc->content().has_value();
}

// Without a chart or a data model the value is dropped with a warning. The handlers pass the full
// present value at their next call, so nothing needs to be queued.
void ExtDeviceMonitorManager::setScProperty(const QString &name, bool value)
{
    qCDebug(logCategoryEnvDevExtDeviceMonitor) << "Set SCXML dataModel property:" << name << value;
    QScxmlDataModel *dataModel = m_sc ? m_sc->dataModel() : nullptr;
    if (!dataModel) {
        qCWarning(logCategoryEnvDevExtDeviceMonitor) << "SCXML dataModel not available!";
        return;
    }
    // Written before the event is submitted, so that the transitions tried for that event already
    // see the new value.
    dataModel->setScxmlProperty(name, value, QString());
    // The chart re-evaluates its eventless transitions on the next event it takes.
    m_sc->submitEvent(QString());
}

void ExtDeviceMonitorManager::buildEventMonitor()
{
    const auto deviceType = m_deviceType ? m_deviceType->content() : std::nullopt;
    if (!deviceType || !m_eventManager)
        return;
    // The type is fixed when the monitor is built, which is why a change of type needs a new one.
    m_eventMonitor.emplace(m_eventManager, Data::Evt::EventClass::ExtDeviceMonitorSignalActive, nodeSubidx(),
        *deviceType);
    // A signal that is already active would otherwise stay unrecorded until its next change.
    m_eventMonitor->setEventActive(signalActive());
}

} // namespace Env::Dev
