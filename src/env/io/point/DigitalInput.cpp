#include "env/io/point/DigitalInput.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

namespace Env::Io {

namespace {

using Data::Tree::DataPointError;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;

// "Quantity(5 Hz)", or "Quantity(12)" for a count: how the traces show a value with its unit.
struct QuantityPrint
{
    double value;
    const char *unit;
};

QDebug operator<<(QDebug debug, const QuantityPrint &quantity)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Quantity(" << quantity.value;
    if (*quantity.unit)
        debug << ' ' << quantity.unit;
    debug << ')';
    return debug;
}

template<typename T>
std::optional<QuantityPrint> printable(const std::optional<T> &value, const char *unit)
{
    if (!value)
        return std::nullopt;
    return QuantityPrint { double(*value), unit };
}

} // namespace

DigitalInput::DigitalInput(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
{
    if (!node)
        return;
    m_digitalSignalValue = node->dataPoint<Data::Tree::BoolProcessData>(ParamClass::DigitalSignalValue);
    m_impulseCounter = node->dataPoint<Data::Tree::Int64ProcessData>(ParamClass::DigitalInputImpulseCounter);
    m_impulseFreq = node->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::DigitalInputImpulseFreq);
}

DigitalInput::~DigitalInput() = default;

DataPointError::Id DigitalInput::setRawContent(const BoolContent &newContent)
{
    qCDebug(logCategoryEnvIoDigitalInput) << m_digitalSignalValue << "-->" << newContent;
    if (!m_digitalSignalValue)
        return DataPointError::None;
    return m_digitalSignalValue->setContent(newContent);
}

DataPointError::Id DigitalInput::setImpulseCounter(const std::optional<Count> &impulseCounter)
{
    qCDebug(logCategoryEnvIoDigitalInput) << m_impulseCounter << "-->" << printable(impulseCounter, "");
    if (!m_impulseCounter)
        return DataPointError::None;
    std::optional<long long> content;
    // Only the exact unit counts; a counter shown in anything else is not converted.
    if (impulseCounter && m_impulseCounter->unitTypeId() == UnitType::Count)
        content = *impulseCounter;
    return m_impulseCounter->setContent(content);
}

DataPointError::Id DigitalInput::setImpulseFreq(const std::optional<Hertz> &impulseFreq)
{
    qCDebug(logCategoryEnvIoDigitalInput) << m_impulseFreq << "-->" << printable(impulseFreq, "Hz");
    if (!m_impulseFreq)
        return DataPointError::None;
    std::optional<double> content;
    if (impulseFreq && m_impulseFreq->unitTypeId() == UnitType::Hertz)
        content = *impulseFreq;
    return m_impulseFreq->setContent(content);
}

} // namespace Env::Io
