/*
 * Funnels changes of the combined warning and of the watchdog mode into one check,
 * applyWatchdogMode(), which may overwrite the operating mode. The data points are looked up once,
 * at construction, and held as shared pointers; a failed lookup leaves a null one. The system
 * variant and the operating mode are only read during a check, so a change of either starts none.
 */
#include "net/modbus/WatchdogRegl.h"

#include "data/enum/ModbusWatchdogMode.h"
#include "data/enum/OperatingMode.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"

namespace Net::Modbus {

using Data::Tree::contentOf;
using Data::Tree::ParamClass;

namespace {

template<typename T>
std::shared_ptr<T> dataPointAt(const std::shared_ptr<Data::Tree::Node> &from, const Data::Tree::PurePath &path,
    ParamClass::Id id)
{
    const auto node = from ? from->getNode(path) : nullptr;
    return node ? node->dataPoint<T>(id) : nullptr;
}

} // namespace

// The initialisers read node() and not modbusNode, which has been moved into the base by then.
WatchdogRegl::WatchdogRegl(std::shared_ptr<Data::Tree::Node> modbusNode)
    : QObject(nullptr)
    , TreeProcessor(std::move(modbusNode))
    , m_warningActive(dataPointAt<Data::Tree::BoolProcessData>(node(), Data::Tree::Paths::diagnosis(),
          ParamClass::OneModbusWatchdogWarningActive))
    , m_watchdogMode(node() ? node()->dataPoint<Data::Tree::EnumParam>(ParamClass::ModbusWatchdogMode) : nullptr)
    , m_systemVariant(
          dataPointAt<Data::Tree::EnumProcessData>(node(), Data::Tree::Paths::system(), ParamClass::TavoSystemVariant))
    , m_operatingMode(dataPointAt<Data::Tree::EnumParam>(node(), Data::Tree::Paths::motorManagementRegulation(),
          ParamClass::OperatingMode))
{
    if (m_warningActive)
        connect(m_warningActive.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &WatchdogRegl::onOneWatchdogWarningActiveChanged);
    if (m_watchdogMode)
        connect(m_watchdogMode.get(), &Data::Tree::EnumParam::contentChanged, this,
            &WatchdogRegl::onWatchdogModeChanged);
    // Covers a warning that is already up at construction, for which no change signal would come.
    applyWatchdogMode();
}

WatchdogRegl::~WatchdogRegl() = default;

void WatchdogRegl::onOneWatchdogWarningActiveChanged()
{
    applyWatchdogMode();
}

void WatchdogRegl::onWatchdogModeChanged()
{
    applyWatchdogMode();
}

void WatchdogRegl::applyWatchdogMode()
{
    using Data::Enum::ModbusWatchdogMode;
    using Data::Enum::OperatingMode;
    using Data::Enum::SystemVariant;
    // An empty variant counts as DrunLegacy, so only a variant known to be Vosk1 stops the check
    // here.
    if (contentOf(m_systemVariant).value_or(SystemVariant::DrunLegacy) == SystemVariant::Vosk1)
        return;
    if (!contentOf(m_warningActive).value_or(false))
        return;
    if (contentOf(m_watchdogMode).value_or(ModbusWatchdogMode::KeepLastBusValue)
        != ModbusWatchdogMode::SwitchToAutoInternal)
        return;
    // The fallback differs from SlaveExternalBus, so an empty operating mode returns here. The
    // write below has no null check of its own and relies on that.
    if (contentOf(m_operatingMode).value_or(OperatingMode::AutoInternal) != OperatingMode::SlaveExternalBus)
        return;
    m_operatingMode->setContent(int(OperatingMode::AutoInternal));
}

} // namespace Net::Modbus
