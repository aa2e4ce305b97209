/*
 * Holds the data point for one head's alarm code, writes the codes handed in and clears the point
 * when the head is destroyed.
 */
#include "env/act/pump/Magna3PumpHead.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/pump/ValueWrites.h"

namespace Env::Act::Pump {

Magna3PumpHead::Magna3PumpHead(std::shared_ptr<Data::Tree::Node> node)
    : PumpHead(std::move(node))
    , m_alarmCode(
          this->node()->dataPoint<Data::Tree::Int64ProcessData>(Data::Tree::ParamClass::GrundfosMagna3AlarmCode))
{
}

Magna3PumpHead::~Magna3PumpHead()
{
    clearValues({ m_alarmCode.get() });
}

// An empty code empties the point; a node without the point ignores the call.
void Magna3PumpHead::setAlarmCode(const std::optional<qint64> &code)
{
    if (m_alarmCode)
        m_alarmCode->setContent(code);
}

} // namespace Env::Act::Pump
