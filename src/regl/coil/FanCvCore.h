#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// Keeps the AnalogSignalValue of a FanCv node in step with the FanCv that someone else writes
// there: FanCv / 100, limited to 0 … 1; empty while FanCv is, or while AnalogSignalValue is not a
// Factor. Writes nothing when it goes.
class FanCvCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The FanCv node.
    explicit FanCvCore(std::shared_ptr<Data::Tree::Node> node);
    ~FanCvCore() override;

public slots:
    // The new content first, as contentChanged sends it; the old one is not needed.
    void setFanCv(const std::optional<double> &newContent, const std::optional<double> &oldContent = std::nullopt);

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_analogSignalValue;
};

} // namespace Regl
