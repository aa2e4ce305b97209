/*
 * Reads the watchdog alarms of the RTU and TCP child nodes and writes their combination to the
 * diagnosis node, where WatchdogRegl listens for it. Each alarm change recomputes the result from
 * both alarms, so no state is carried from one update to the next.
 */
#include "net/modbus/WatchdogWarning.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "util/OrValue.h"

namespace Net::Modbus {

using Data::Tree::BoolProcessData;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;

namespace {

std::shared_ptr<BoolProcessData> alarmOf(const std::shared_ptr<Data::Tree::Node> &modbusNode, NodeClass::Id endpoint)
{
    // Both endpoints are looked up at sub-index 0; without the node or the data point the result
    // is null, and that alarm is left out.
    const auto node = modbusNode ? modbusNode->getChild(NodeKey(endpoint, 0)) : nullptr;
    return node ? node->dataPoint<BoolProcessData>(ParamClass::ModbusWatchdogAlarmActive) : nullptr;
}

} // namespace

WatchdogWarning::WatchdogWarning(std::shared_ptr<Data::Tree::Node> modbusNode)
    : QObject(nullptr)
    , TreeProcessor(std::move(modbusNode))
    , m_rtuAlarmActive(alarmOf(node(), NodeClass::ModbusRtu))
    , m_tcpAlarmActive(alarmOf(node(), NodeClass::ModbusTcp))
{
    const auto diagnosis = node() ? node()->getNode(Data::Tree::Paths::diagnosis()) : nullptr;
    if (diagnosis)
        m_warningActive = diagnosis->dataPoint<BoolProcessData>(ParamClass::OneModbusWatchdogWarningActive);

    if (m_rtuAlarmActive)
        connect(m_rtuAlarmActive.get(), &BoolProcessData::contentChanged, this,
            &WatchdogWarning::onRtuWatchdogAlarmActiveChanged);
    if (m_tcpAlarmActive)
        connect(m_tcpAlarmActive.get(), &BoolProcessData::contentChanged, this,
            &WatchdogWarning::onTcpWatchdogAlarmActiveChanged);
    // Publishes a value at once, so the warning doesn't wait for the first alarm change.
    updateWarning();
}

WatchdogWarning::~WatchdogWarning() = default;

void WatchdogWarning::onRtuWatchdogAlarmActiveChanged()
{
    updateWarning();
}

void WatchdogWarning::onTcpWatchdogAlarmActiveChanged()
{
    updateWarning();
}

void WatchdogWarning::updateWarning()
{
    if (!m_warningActive)
        return;
    // Starts empty so that a missing alarm adds nothing. With RTU true and TCP false the warning
    // is true; with neither data point it stays empty and is written as false.
    std::optional<bool> warning;
    if (m_tcpAlarmActive)
        warning = Util::orValue(*m_tcpAlarmActive, warning);
    if (m_rtuAlarmActive)
        warning = Util::orValue(*m_rtuAlarmActive, warning);
    m_warningActive->setContent(warning.value_or(false));
}

} // namespace Net::Modbus
