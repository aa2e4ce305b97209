#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolProcessData;
class Float64ProcessData;
class Int64ProcessData;
class Node;
} // namespace Data::Tree

namespace Env::Io {

// One digital input channel. Its creator decodes the hardware and pushes state, impulse counter
// and impulse frequency in; the channel publishes them unchanged as data points of its node,
// where every consumer follows them. No inversion, debouncing or plausibility check here:
// inverting is the business of each consumer.
class DigitalInput : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    using BoolContent = std::optional<bool>;
    // An impulse count, dimensionless.
    using Count = qint64;
    // A frequency in hertz.
    using Hertz = double;

    explicit DigitalInput(std::shared_ptr<Data::Tree::Node> node);
    ~DigitalInput() override;

public slots:
    // Empty marks the state invalid; it is stored as empty, not as false.
    Data::Tree::DataPointError::Id setRawContent(const Env::Io::DigitalInput::BoolContent &newContent);
    // Stored only while the counter's data point is shown in Count, otherwise emptied.
    Data::Tree::DataPointError::Id setImpulseCounter(const std::optional<Env::Io::DigitalInput::Count> &impulseCounter);
    // Stored only while the frequency's data point is shown in Hertz, otherwise emptied.
    Data::Tree::DataPointError::Id setImpulseFreq(const std::optional<Env::Io::DigitalInput::Hertz> &impulseFreq);

private:
    std::shared_ptr<Data::Tree::BoolProcessData> m_digitalSignalValue;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_impulseCounter;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_impulseFreq;
};

} // namespace Env::Io
