/*
 * Keeps a valve's position and the analog signal derived from it in step with each other and with
 * the output wiring. A position written by a setter comes back through contentChanged, and that
 * handler writes the signal, so the setters touch the position alone. Wiring changes take another
 * path: they update the availability, and a valve that loses its output is emptied before the
 * owner is told.
 */
#include "regl/flow/ValveCore.h"

#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/AnalogOutputWiring.h"
#include "regl/blocks/UnitValues.h"

namespace Regl {

namespace {

using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;

} // namespace

// The node is taken from valvePos before that pointer is moved away, which holds because
// m_valveNode is declared ahead of m_valvePos.
ValveCore::ValveCore(std::shared_ptr<Float64ProcessData> valvePos, std::shared_ptr<Float64Param> manualPos,
    std::shared_ptr<Float64Param> emcyPos)
    : m_valveNode(valvePos ? valvePos->node().lock() : nullptr)
    , m_valvePos(std::move(valvePos))
    , m_analogSignalValue(Data::Tree::dataPointOf<Float64ProcessData>(m_valveNode, ParamClass::AnalogSignalValue))
    , m_manualPos(std::move(manualPos))
    , m_emcyPos(std::move(emcyPos))
{
    // The plant starts closed, wired or not; an unwired valve is emptied at its first step.
    if (m_valvePos)
        m_valvePos->setContent(
            m_valvePos->unitTypeId() == Data::Tree::UnitType::Percent ? std::optional(ValvePosMin) : std::nullopt);
    // Written directly, as the handler that derives the signal is connected only further down.
    writeAnalogSignal(AoValueMin);

    if (m_valveNode) {
        for (const auto &source : wiringSources())
            connect(source.get(), &Data::Tree::NodeParam::contentChanged, this, &ValveCore::onAoConfigChanged);
    }
    // m_available is still false, so an unwired valve returns early and keeps its closed start
    // values. A wired one emits before an owner can be connected, so owners read isAvailable()
    // themselves.
    updateIsAvailable();
    if (m_valvePos)
        connect(m_valvePos.get(), &Float64ProcessData::contentChanged, this, &ValveCore::onValvePosChanged);
    for (const auto &param : { m_manualPos, m_emcyPos }) {
        if (param)
            connect(param.get(), &Float64Param::contentChanged, this, &ValveCore::valveConfigChanged);
    }
}

ValveCore::~ValveCore()
{
    // Without this, emptying the position would call back into a valve that is being destroyed.
    if (m_valvePos)
        disconnect(m_valvePos.get(), nullptr, this, nullptr);
    resetOutputs();
}

std::optional<double> ValveCore::valvePos() const
{
    return percentValue(m_valvePos.get());
}

std::optional<double> ValveCore::manualPos() const
{
    return percentValue(m_manualPos.get());
}

std::optional<double> ValveCore::emcyPos() const
{
    return percentValue(m_emcyPos.get());
}

void ValveCore::setValvePos(std::optional<double> position)
{
    if (!m_valvePos)
        return;
    // With one of the three missing the position becomes empty; 40 % set on an unwired valve does
    // not leave an older position standing.
    const bool publish = m_available && position && m_valvePos->unitTypeId() == Data::Tree::UnitType::Percent;
    m_valvePos->setContent(publish ? position : std::nullopt);
}

void ValveCore::applyManualPos()
{
    setValvePos(manualPos());
}

void ValveCore::applyEmcyPos()
{
    setValvePos(emcyPos());
}

void ValveCore::applyMinPos()
{
    setValvePos(ValvePosMin);
}

void ValveCore::onValvePosChanged()
{
    // The range constants give position / 100, limited to 0 … 1.
    writeAnalogSignal(analogSignalOf(valvePos()));
}

void ValveCore::onAoConfigChanged()
{
    updateIsAvailable();
}

std::vector<std::shared_ptr<Data::Tree::NodeParam>> ValveCore::wiringSources() const
{
    return analogOutputSignalSources(m_valveNode ? m_valveNode->rootNode() : nullptr);
}

bool ValveCore::calculateIsAvailable() const
{
    return isWiredToAnalogOutput(wiringSources(), m_valveNode);
}

void ValveCore::updateIsAvailable()
{
    const bool available = calculateIsAvailable();
    // Edits that leave this valve's wiring as it was neither empty it nor notify the owner.
    if (available == m_available)
        return;
    m_available = available;
    // Unwired at once means empty at once; a newly wired valve waits for the owner's next step.
    if (!available)
        resetOutputs();
    emit isAvailableChanged(available);
}

void ValveCore::resetOutputs()
{
    if (m_valvePos)
        m_valvePos->setContent(std::nullopt);
    // Not left to the position's handler, which the destructor has already disconnected.
    writeAnalogSignal(std::nullopt);
}

void ValveCore::writeAnalogSignal(std::optional<double> value)
{
    if (!m_analogSignalValue)
        return;
    m_analogSignalValue->setContent(
        m_analogSignalValue->unitTypeId() == Data::Tree::UnitType::Factor ? value : std::nullopt);
}

} // namespace Regl
