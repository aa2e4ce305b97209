#pragma once

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// Publishes a fan control value in both of its forms on a FanCv node: FanCv in percent (empty
// when the data point is in another unit) and AnalogSignalValue, the same value normalised to
// 0 … 1 for the analog outputs and drives that follow it. Values outside 0 … 100 % reach FanCv
// as they are and are limited only in the normalised form.
class FanCvOutput
{
public:
    // The FanCv node; nothing is written until the owner writes.
    explicit FanCvOutput(const std::shared_ptr<Data::Tree::Node> &node);
    ~FanCvOutput();
    FanCvOutput(const FanCvOutput &) = delete;
    FanCvOutput &operator=(const FanCvOutput &) = delete;

    void write(std::optional<double> percent);
    void clear();
    // FanCv in percent; empty while it has no value or is in another unit.
    std::optional<double> fanCv() const;

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanCv;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_analogSignalValue;
};

} // namespace Regl
