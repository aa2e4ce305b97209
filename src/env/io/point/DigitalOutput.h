#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/link/LinkedBoolContent.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Node;
} // namespace Data::Tree

namespace Env::Io {

// One digital output channel. It follows the digital signal value of the source that
// DigitalSignalSrc selects, applies the source's own fail-safe flag and the output's SignalInvert,
// and publishes the switching state as its own DigitalSignalValue. The hardware side listens to
// digitalSignalValueChanged and reads digitalSignalValue.
class DigitalOutput : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit DigitalOutput(std::shared_ptr<Data::Tree::Node> node);
    ~DigitalOutput() override;

    // Always a value once built, unless the node could not give the data point.
    std::optional<bool> digitalSignalValue() const;
    Data::Tree::DataPointError::Id updateDigitalSignalValue();

signals:
    // Only on a real change of the switching state.
    void digitalSignalValueChanged();

public slots:
    void onSrcDigitalSignalValueChanged();
    void onSrcDigitalSignalFailSafeChanged();
    void onSignalInvertChanged();

private:
    bool calculateDigitalSignalValue() const;

    std::shared_ptr<Data::Tree::BoolParam> m_signalInvert;
    // Both follow the same source selection, so value and fail-safe flag move together.
    Data::Tree::LinkedBoolContent m_srcDigitalSignalValue;
    Data::Tree::LinkedBoolContent m_srcDigitalSignalFailSafe;
    std::shared_ptr<Data::Tree::BoolProcessData> m_digitalSignalValue;
};

} // namespace Env::Io
