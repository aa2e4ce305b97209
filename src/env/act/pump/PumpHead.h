#pragma once

#include "env/act/pump/Pump.h"

namespace Env::Act::Pump {

// One head of a twin pump, bound to the twin pump's child node with the head's number.
class PumpHead : public Pump
{
    Q_OBJECT

public:
    explicit PumpHead(std::shared_ptr<Data::Tree::Node> node);
    ~PumpHead() override;

    void setStartCount(const std::optional<qint64> &count);
    void setLineCurrent(const std::optional<double> &ampere);
    void setMotorTemp(const std::optional<double> &degC);

    // The coil's number: the sub-index of the twin pump's node; -1 without one.
    int coilIndex() const;
    // The head's number.
    int pumpIndex() const;

private:
    std::shared_ptr<Data::Tree::Int64ProcessData> m_startCount;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_lineCurrent;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_motorTemp;
};

} // namespace Env::Act::Pump
