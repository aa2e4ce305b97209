/*
 * Shows in four input registers, one per analog input, a code for the quantity that input serves.
 * Each quantity has a source parameter that selects a sensor or signal node, whose own
 * AnalogInputSrc parameter selects the input. When either selection changes, the update method of
 * that quantity clears its codes from the registers, follows the two selections again and writes
 * the code at the input found. Sensors for pressure and outlet temperature have two possible
 * codes, chosen by the sensor's range or type; the other quantities have one fixed code.
 */
#include "maps/old/ConvertAiFunction.h"

#include "data/enum/ResistanceTempSensor.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "maps/old/ServerRegister.h"
#include "net/modbus/ModbusStorage.h"

namespace Net::Modbus::Old {

namespace {

namespace Paths = Data::Tree::Paths;
using Data::Tree::ParamClass;
using Code = ServerRegister::AiFunctions;
using Input = ServerRegister::InputRegister;

// The function register of analog input n.
constexpr quint16 functionRegisters[] = { quint16(Input::FunctionAi1), quint16(Input::FunctionAi2),
    quint16(Input::FunctionAi3), quint16(Input::FunctionAi4) };

constexpr quint16 code(Code function)
{
    return quint16(function);
}

} // namespace

ConvertAiFunction::ConvertAiFunction(std::shared_ptr<Data::Tree::Node> node, ModbusStorage *storage)
    : Data::Tree::TreeProcessor(std::move(node))
    , m_storage(storage)
{
    // The constructor parameter has been moved from by now, so the check asks the base class for
    // the node. Without a node or storage nothing is connected, and so no update runs later with a
    // null storage.
    if (!this->node() || !m_storage)
        return;
    m_pressSrc = sourceAt(Paths::heatExchangerCoilsCoilRefrigPress(0), ParamClass::PressSrc);
    m_brinePressSrc = sourceAt(Paths::heatExchangerCoilsCoilBrinePress(0), ParamClass::PressSrc);
    m_tempSrc = sourceAt(Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempSrc);
    m_inletTempSrc = sourceAt(Paths::heatExchangerCoilsCoilInletTemp(0), ParamClass::TempSrc);
    m_ambTempSrc = sourceAt(Paths::heatExchangerAmbientTemp(), ParamClass::TempSrc);
    // Each setpoint node is asked for two parameters, a temperature source and a pressure source;
    // both feed the same function code.
    m_tempSp1Src = sourceAt(Paths::motorManagementRegulationForCoilSetpoint(0, 0), ParamClass::TempSpSrc);
    m_pressSp1Src = sourceAt(Paths::motorManagementRegulationForCoilSetpoint(0, 0), ParamClass::PressSpSrc);
    m_tempSp2Src = sourceAt(Paths::motorManagementRegulationForCoilSetpoint(0, 1), ParamClass::TempSpSrc);
    m_pressSp2Src = sourceAt(Paths::motorManagementRegulationForCoilSetpoint(0, 1), ParamClass::PressSpSrc);
    m_fanCvSrc = sourceAt(Paths::motorManagementRegulationForCoilMasterFanCv(0), ParamClass::FanCvSrc);
    connectSources();
    // Connecting triggers nothing by itself, so the registers get their first codes here.
    updateAll();
}

ConvertAiFunction::~ConvertAiFunction() = default;

// Null when the path leads to no node. The callers keep such a null, and connectSources and
// resolveAnalogInput pass over it.
std::shared_ptr<Data::Tree::NodeParam> ConvertAiFunction::sourceAt(const Data::Tree::PurePath &path, ParamClass::Id id)
{
    const auto found = node()->getNode(path);
    return found ? found->dataPoint<Data::Tree::NodeParam>(id) : nullptr;
}

void ConvertAiFunction::connectSources()
{
    // The table points to the members instead of copying the shared pointers. The two sources of a
    // setpoint share one slot, because that slot evaluates both together.
    const std::pair<const std::shared_ptr<Data::Tree::NodeParam> *, Slot> sources[] = {
        { &m_pressSrc, &ConvertAiFunction::updatePressSrc },
        { &m_brinePressSrc, &ConvertAiFunction::updateBrinePressSrc },
        { &m_tempSrc, &ConvertAiFunction::updateTempSrc },
        { &m_inletTempSrc, &ConvertAiFunction::updateInletTempSrc },
        { &m_ambTempSrc, &ConvertAiFunction::updateAmbTempSrc },
        { &m_tempSp1Src, &ConvertAiFunction::updateSp1Src },
        { &m_pressSp1Src, &ConvertAiFunction::updateSp1Src },
        { &m_tempSp2Src, &ConvertAiFunction::updateSp2Src },
        { &m_pressSp2Src, &ConvertAiFunction::updateSp2Src },
        { &m_fanCvSrc, &ConvertAiFunction::updateFanCvSrc },
    };
    for (const auto &[source, slot] : sources) {
        if (*source)
            connect(source->get(), &Data::Tree::NodeParam::contentChanged, this, slot);
    }
}

// For an input two quantities share at the start, the later one here shows.
void ConvertAiFunction::updateAll()
{
    // If the ambient and the outlet temperature use the same input, the ambient code is written
    // first and the outlet code then replaces it.
    updatePressSrc();
    updateBrinePressSrc();
    updateAmbTempSrc();
    updateFanCvSrc();
    updateTempSrc();
    updateInletTempSrc();
    updateSp1Src();
    updateSp2Src();
}

void ConvertAiFunction::updatePressSrc()
{
    // Both codes are listed for clearing, since the range may have changed from one to the other
    // since the last run.
    updateSensorFunction({ code(Code::ActualValuePressure0_25), code(Code::ActualValuePressure0_40) }, m_pressSrc,
        m_pressAiSrcConnections, &ConvertAiFunction::updatePressSrc, &ConvertAiFunction::pressSensorFunction);
}

void ConvertAiFunction::updateBrinePressSrc()
{
    updateFixedFunction(code(Code::BrinePressure), { m_brinePressSrc }, m_brinePressAiSrcConnections,
        &ConvertAiFunction::updateBrinePressSrc);
}

void ConvertAiFunction::updateTempSrc()
{
    updateSensorFunction({ code(Code::ActualValueRSK210), code(Code::ActualValueTemperature) }, m_tempSrc,
        m_tempAiSrcConnections, &ConvertAiFunction::updateTempSrc, &ConvertAiFunction::tempSensorFunction);
}

void ConvertAiFunction::updateInletTempSrc()
{
    updateFixedFunction(code(Code::FlowTemperature), { m_inletTempSrc }, m_inletTempAiSrcConnections,
        &ConvertAiFunction::updateInletTempSrc);
}

void ConvertAiFunction::updateAmbTempSrc()
{
    updateFixedFunction(code(Code::AmbientTemperature), { m_ambTempSrc }, m_ambTempAiSrcConnections,
        &ConvertAiFunction::updateAmbTempSrc);
}

void ConvertAiFunction::updateSp1Src()
{
    // The temperature source comes first, so it wins when both sources lead to an input.
    updateFixedFunction(code(Code::Setpoint1), { m_tempSp1Src, m_pressSp1Src }, m_sp1AiSrcConnections,
        &ConvertAiFunction::updateSp1Src);
}

void ConvertAiFunction::updateSp2Src()
{
    updateFixedFunction(code(Code::Setpoint2), { m_tempSp2Src, m_pressSp2Src }, m_sp2AiSrcConnections,
        &ConvertAiFunction::updateSp2Src);
}

void ConvertAiFunction::updateFanCvSrc()
{
    updateFixedFunction(code(Code::ControlValueSlave), { m_fanCvSrc }, m_fanCvAiSrcConnections,
        &ConvertAiFunction::updateFanCvSrc);
}

void ConvertAiFunction::updateFixedFunction(quint16 function, const Sources &sources, Watches &watches, Slot slot)
{
    // Clearing has to come before writing, or it would wipe the new code. It also leaves no stale
    // code behind when the quantity moves to another input or loses its source.
    clearFunction(function);
    if (const auto input = resolveAnalogInput(sources, watches, slot))
        setFunction(input->subidx(), function);
}

void ConvertAiFunction::updateSensorFunction(std::initializer_list<quint16> functions,
    const std::shared_ptr<Data::Tree::NodeParam> &source, Watches &watches, Slot slot, SensorFunction sensorFunction)
{
    for (const quint16 function : functions)
        clearFunction(function);
    const auto input = resolveAnalogInput({ source }, watches, slot);
    // An input beyond the fourth has no function register, so the sensor's range or type is not
    // even read for it.
    if (!input || input->subidx() >= 4)
        return;
    // Without a matching code the registers stay as cleared, so the input shows no code for this
    // quantity.
    if (const auto function = (this->*sensorFunction)(m_sourceNode))
        setFunction(input->subidx(), *function);
}

std::shared_ptr<Data::Tree::Node> ConvertAiFunction::resolveAnalogInput(const Sources &sources, Watches &watches,
    Slot slot)
{
    // The old watches belong to the previously selected nodes. Keeping them would let those nodes
    // go on triggering updates, and each run would add another connection.
    for (const QMetaObject::Connection &watch : watches)
        disconnect(watch);
    watches.clear();
    for (const auto &source : sources) {
        const auto sourceNode = source ? source->targetNode() : nullptr;
        if (!sourceNode)
            continue;
        // Remembers the node behind the returned input for updateSensorFunction. All quantities
        // share this member, so it is meaningful only right after a successful call.
        m_sourceNode = sourceNode;
        const auto inputSelection = sourceNode->dataPoint<Data::Tree::NodeParam>(ParamClass::AnalogInputSrc);
        if (!inputSelection)
            continue;
        // Watched before the target is tested, so that an input chosen later for a still empty
        // selection triggers the slot. Sources after the first one that yields an input are
        // neither read nor watched.
        watches.push_back(connect(inputSelection.get(), &Data::Tree::NodeParam::contentChanged, this, slot));
        if (auto input = inputSelection->targetNode())
            return input;
    }
    return nullptr;
}

// 0 to 25 and 0 to 40 have codes, exactly; an unset minimum counts as 0. The sensor's range is
// followed whatever the outcome.
std::optional<quint16> ConvertAiFunction::pressSensorFunction(const std::shared_ptr<Data::Tree::Node> &sensor)
{
    const auto minimum = sensor->dataPoint<Data::Tree::Float64Param>(ParamClass::SensorPressMin);
    // The maximum is looked up only when the minimum exists, so one null test covers both.
    const auto maximum = minimum ? sensor->dataPoint<Data::Tree::Float64Param>(ParamClass::SensorPressMax) : nullptr;
    if (!maximum)
        return std::nullopt;
    // The old connections go first, so that one change of the range leads to one update, however
    // often this method has run.
    disconnect(m_pressMinConnection);
    disconnect(m_pressMaxConnection);
    m_pressMinConnection
        = connect(minimum.get(), &Data::Tree::Float64Param::contentChanged, this, &ConvertAiFunction::updatePressSrc);
    m_pressMaxConnection
        = connect(maximum.get(), &Data::Tree::Float64Param::contentChanged, this, &ConvertAiFunction::updatePressSrc);
    // A range of -1 to 25 ends here without a code, although its maximum would match.
    if (minimum->content().value_or(0.0) != 0.0)
        return std::nullopt;
    const auto upper = maximum->content();
    // An unset maximum is an empty optional, which equals no number, so it matches neither range.
    // A range of 0 to 30 has no code either.
    if (upper == 25.0)
        return code(Code::ActualValuePressure0_25);
    if (upper == 40.0)
        return code(Code::ActualValuePressure0_40);
    return std::nullopt;
}

// Any type but a Pt1000 is the older family's RSK210; an unset type counts as Pt1000.
std::optional<quint16> ConvertAiFunction::tempSensorFunction(const std::shared_ptr<Data::Tree::Node> &sensor)
{
    const auto type = sensor->dataPoint<Data::Tree::EnumParam>(ParamClass::ResistanceTempSensor);
    if (!type)
        return std::nullopt;
    disconnect(m_tempSensorTypeConnection);
    // Connected before the type is read, so a later change of type swaps the code through
    // updateTempSrc.
    m_tempSensorTypeConnection
        = connect(type.get(), &Data::Tree::EnumParam::contentChanged, this, &ConvertAiFunction::updateTempSrc);
    const int sensorType = type->content().value_or(Data::Enum::ResistanceTempSensor::Pt1000);
    return sensorType == Data::Enum::ResistanceTempSensor::Pt1000 ? code(Code::ActualValueTemperature)
                                                                  : code(Code::ActualValueRSK210);
}

// Goes by the register contents instead of a remembered input, and zeroes only registers that hold
// this code; those showing other quantities keep theirs.
void ConvertAiFunction::clearFunction(quint16 function)
{
    for (const quint16 address : functionRegisters) {
        quint16 value = 0;
        m_storage->data(QModbusDataUnit::InputRegisters, address, &value);
        if (value == function)
            m_storage->setData(QModbusDataUnit::InputRegisters, address, 0);
    }
}

void ConvertAiFunction::setFunction(int index, quint16 function)
{
    // Indices 0 to 3 map to the four registers and any other index is ignored, which
    // updateFixedFunction relies on because it passes subidx unchecked. A code already in the
    // register is overwritten.
    if (index >= 0 && index < 4)
        m_storage->setData(QModbusDataUnit::InputRegisters, functionRegisters[index], function);
}

} // namespace Net::Modbus::Old
