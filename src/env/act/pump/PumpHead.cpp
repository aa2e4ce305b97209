/*
 * Adds start count, line current and motor temperature to the values of a pump, for one head of a
 * twin pump. Each setter hands its value straight to the bound data point, and the destructor
 * empties these three before the base class empties its own. The head finds its coil through the
 * parent node and its own number through its node.
 */
#include "env/act/pump/PumpHead.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/pump/ValueWrites.h"

namespace Env::Act::Pump {

using Data::Tree::ParamClass;
using Data::Tree::UnitType;

PumpHead::PumpHead(std::shared_ptr<Data::Tree::Node> node)
    : Pump(std::move(node))
    , m_startCount(this->node()->dataPoint<Data::Tree::Int64ProcessData>(ParamClass::CirculationPumpStartCount))
    , m_lineCurrent(this->node()->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::CirculationPumpLineCurrent))
    , m_motorTemp(this->node()->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::CirculationPumpMotorTemp))
{
}

PumpHead::~PumpHead()
{
    clearValues({ m_startCount.get(), m_lineCurrent.get(), m_motorTemp.get() });
}

void PumpHead::setStartCount(const std::optional<qint64> &count)
{
    // A count has no unit to compare, so only the binding is tested.
    if (m_startCount)
        m_startCount->setContent(count);
}

void PumpHead::setLineCurrent(const std::optional<double> &ampere)
{
    // Current is not converted: a point in another unit is emptied.
    writeInUnit(m_lineCurrent.get(), ampere, UnitType::Ampere);
}

void PumpHead::setMotorTemp(const std::optional<double> &degC)
{
    writeConverted(m_motorTemp.get(), degC, UnitType::DegC);
}

int PumpHead::coilIndex() const
{
    return node()->parentSubidx().value_or(-1);
}

int PumpHead::pumpIndex() const
{
    return nodeSubidx();
}

} // namespace Env::Act::Pump
