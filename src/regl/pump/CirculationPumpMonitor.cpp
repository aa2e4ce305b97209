/*
 * Keeps the twin-pump driver of one coil in step with its settings. Availability and the
 * operator's switch feed the requested and enabled flags; a change of the enabled flag, the
 * connection type or the pump type ends in recreateTwinPump(), which drops the driver, installs
 * the fitting one and connects it to its device. The driver's warning signal is passed on without
 * a value, so listeners read warningActive() afterwards.
 */
#include "regl/pump/CirculationPumpMonitor.h"

#include "data/enum/TwinPumpConnectionType.h"
#include "data/enum/TwinPumpType.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/act/pump/DigitalSignalTwinPump.h"
#include "env/act/pump/Magna3TwinPump.h"
#include "env/act/pump/NullTwinPump.h"
#include "env/act/pump/ValueWrites.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

namespace Regl {

using Data::Enum::TwinPumpConnectionType;
using Data::Enum::TwinPumpType;
using Data::Tree::contentOf;
using Data::Tree::ParamClass;
using Env::Act::Pump::NullTwinPump;
using Env::Act::Pump::TwinPump;

namespace {

// A connection of a data point's change to a slot of the monitor; none for a point not bound.
template<typename Point>
QMetaObject::Connection circulationPumpMonitorWatch(const std::shared_ptr<Point> &point,
    CirculationPumpMonitor *monitor, void (CirculationPumpMonitor::*slot)())
{
    return point ? QObject::connect(point.get(), &Point::contentChanged, monitor, slot) : QMetaObject::Connection();
}

} // namespace

CirculationPumpMonitor::CirculationPumpMonitor(std::shared_ptr<Data::Tree::Node> node,
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, Data::Evt::EventManager *eventManager,
    Data::SqliteConnection *connection)
    : TreeProcessor(std::move(node))
    , m_avail(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(this->node(),
          Data::Tree::Paths::motorManagementFeaturesCirculationPumpMonitor(), ParamClass::CirculationPumpMonitorAvail))
    , m_on(this->node()->dataPoint<Data::Tree::BoolParam>(ParamClass::CirculationPumpMonitorOn))
    , m_connectionType(this->node()->dataPoint<Data::Tree::EnumParam>(ParamClass::TwinPumpConnectionType))
    , m_twinPumpType(this->node()->dataPoint<Data::Tree::EnumParam>(ParamClass::TwinPumpType))
    , m_requested(this->node()->dataPoint<Data::Tree::BoolProcessData>(ParamClass::CirculationPumpMonitorRequested))
    , m_enabled(this->node()->dataPoint<Data::Tree::BoolProcessData>(ParamClass::CirculationPumpMonitorEnabled))
    , m_connection(connection)
    , m_availConnection(
          circulationPumpMonitorWatch(m_avail, this, &CirculationPumpMonitor::onCirculationPumpMonitorAvailChanged))
    , m_onConnection(
          circulationPumpMonitorWatch(m_on, this, &CirculationPumpMonitor::onCirculationPumpMonitorOnChanged))
    , m_connectionTypeConnection(
          circulationPumpMonitorWatch(m_connectionType, this, &CirculationPumpMonitor::onTwinPumpConnectionTypeChanged))
    , m_twinPumpTypeConnection(
          circulationPumpMonitorWatch(m_twinPumpType, this, &CirculationPumpMonitor::onTwinPumpTypeChanged))
    , m_enabledConnection(
          circulationPumpMonitorWatch(m_enabled, this, &CirculationPumpMonitor::onCirculationPumpMonitorEnabledChanged))
    , m_port(std::move(port))
    , m_eventManager(eventManager)
{
    // The driver is built before the flags are written: if writing them changes nothing, no slot
    // runs, and the connectDevice() call at the end still needs a driver to work on.
    installTwinPump();
    updateRequested();
    // A change of the enabled flag replaces the twin pump and connects the new one here already.
    updateEnabled();
    // A monitor built where monitoring is already enabled keeps the twin pump built above: it
    // has to reach its device too, or a MAGNA3 pump would never be read.
    m_twinPump->connectDevice();
}

CirculationPumpMonitor::~CirculationPumpMonitor()
{
    // Emptying the flags below must not build another twin pump.
    for (Util::Disconnector *watch : { &m_availConnection, &m_onConnection, &m_connectionTypeConnection,
             &m_twinPumpTypeConnection, &m_enabledConnection })
        watch->disconnect();
    m_twinPump.reset();
    Env::Act::Pump::clearValues({ m_requested.get(), m_enabled.get() });
}

// unique_ptr::reset() stores null before it deletes the old object, so a warning signal sent while
// a driver is being destroyed finds no driver here and reads as no warning.
bool CirculationPumpMonitor::warningActive() const
{
    // No twin pump while one is being replaced.
    return m_twinPump && m_twinPump->monitorWarningActive();
}

void CirculationPumpMonitor::storeOperatingData()
{
    // No null check: createTwinPump() returns an object on every path, a NullTwinPump where
    // nothing is monitored, so the pointer is empty only during a replacement or destruction. The
    // two reset calls below rely on the same.
    m_twinPump->storeOperatingData();
}

void CirculationPumpMonitor::resetOperatingData()
{
    m_twinPump->resetOperatingData();
}

void CirculationPumpMonitor::resetPumpHeadOperatingData(int pumpIndex)
{
    m_twinPump->resetPumpHeadOperatingData(pumpIndex);
}

bool CirculationPumpMonitor::enabled() const
{
    return contentOf(m_enabled).value_or(false);
}

void CirculationPumpMonitor::onCirculationPumpMonitorAvailChanged()
{
    updateEnabled();
}

void CirculationPumpMonitor::onCirculationPumpMonitorOnChanged()
{
    // The order matters: updateEnabled() reads the requested flag back. Were it called first,
    // switching on would combine availability with the old false, and the enabled flag would stay
    // off although the request is then true.
    updateRequested();
    updateEnabled();
}

void CirculationPumpMonitor::onTwinPumpConnectionTypeChanged()
{
    recreateTwinPump();
}

void CirculationPumpMonitor::onTwinPumpTypeChanged()
{
    recreateTwinPump();
}

void CirculationPumpMonitor::onCirculationPumpMonitorEnabledChanged()
{
    recreateTwinPump();
}

void CirculationPumpMonitor::onTwinPumpWarningActiveChanged()
{
    emit warningActiveChanged();
}

void CirculationPumpMonitor::updateRequested()
{
    if (m_requested)
        m_requested->setContent(contentOf(m_on).value_or(false));
}

void CirculationPumpMonitor::updateEnabled()
{
    if (m_enabled) {
        // Both conditions are needed, and an unknown one counts as false: available and requested
        // gives true, available with an unknown request gives false. A change of the result
        // replaces the driver through onCirculationPumpMonitorEnabledChanged().
        m_enabled->setContent(contentOf(m_avail).value_or(false) && contentOf(m_requested).value_or(false));
    }
}

// The checks run from the general to the special: enabled flag, connection type, then pump type,
// which is read for Modbus only. A digital-signal system therefore gets its driver whatever pump
// type is set.
std::unique_ptr<TwinPump> CirculationPumpMonitor::createTwinPump() const
{
    if (!contentOf(m_enabled).value_or(false))
        return std::make_unique<NullTwinPump>(node());
    const auto connectionType = contentOf(m_connectionType);
    if (connectionType == TwinPumpConnectionType::DigitalSignal) {
        return std::make_unique<Env::Act::Pump::DigitalSignalTwinPump>(node(), m_eventManager, m_connection);
    }
    const int coil = node()->subidx();
    // An empty connection type equals neither known value, so it is logged here and ends without a
    // driver, like a value outside the two.
    if (connectionType != TwinPumpConnectionType::ModbusRtu) {
        qCWarning(logCategoryReglCirculationPumpMonitorCore).nospace()
            << "coil: " << coil << ": unknown twin pump connection type " << connectionType
            << "; the pumps are not monitored";
        return std::make_unique<NullTwinPump>(node());
    }
    const auto pumpType = contentOf(m_twinPumpType);
    if (pumpType == TwinPumpType::GrundfosMagna3D)
        return std::make_unique<Env::Act::Pump::Magna3TwinPump>(node(), m_port, m_eventManager);
    // No driver reads this pump over Modbus: its coil shows no values and raises no warning.
    if (pumpType != TwinPumpType::WiloStratosMaxoD) {
        qCWarning(logCategoryReglCirculationPumpMonitorCore).nospace()
            << "coil: " << coil << ": unknown twin pump type " << pumpType << "; the pumps are not monitored";
    }
    return std::make_unique<NullTwinPump>(node());
}

void CirculationPumpMonitor::installTwinPump()
{
    m_twinPump = createTwinPump();
    // Connected before connectDevice() is called, so a warning that arises as the device is
    // connected is passed on. The previous driver's connection needs no removal: Qt drops it with
    // the sender.
    connect(m_twinPump.get(), &TwinPump::monitorWarningActiveChanged, this,
        &CirculationPumpMonitor::onTwinPumpWarningActiveChanged);
}

void CirculationPumpMonitor::recreateTwinPump()
{
    // The old driver empties its values and drops its connections before the new one exists.
    m_twinPump.reset();
    installTwinPump();
    // Told before the device is connected, so that a listener drops the old driver's warning at
    // once and reads the new driver's state instead.
    emit warningActiveChanged();
    m_twinPump->connectDevice();
}

} // namespace Regl
