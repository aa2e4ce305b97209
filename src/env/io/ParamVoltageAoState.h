#pragma once

#include "env/io/AoState.h"

namespace Data::Tree {
class Float64Param;
}

namespace Env::Io {

// The on-board custom range: AnalogOutputVoltageMin at signal 0 and AnalogOutputVoltageMax at
// signal 1, both in volts. A change of either limit recomputes the output at once.
class ParamVoltageAoState : public AoState
{
    Q_OBJECT

public:
    ParamVoltageAoState(std::shared_ptr<Data::Tree::Node> node, AnalogOutput *analogOutput);
    ~ParamVoltageAoState() override;

    // Empty unless both limits hold a value in volts.
    std::optional<double> updateOutput(const std::optional<double> &signal) override;

public slots:
    void onAnalogOutputVoltageMaxChanged();
    void onAnalogOutputVoltageMinChanged();

private:
    std::shared_ptr<Data::Tree::Float64Param> m_analogOutputVoltageMax;
    std::shared_ptr<Data::Tree::Float64Param> m_analogOutputVoltageMin;
};

} // namespace Env::Io
