#pragma once

#include "env/io/UioVoltageAoState.h"

namespace Data::Tree {
class Float64Param;
}

namespace Env::Io {

// The universal I/O custom range: AnalogOutputVoltageMin at signal 0 and AnalogOutputVoltageMax at
// signal 1, both in volts. A change of either limit recomputes the output at once.
class ParamVoltageUioAoState : public UioVoltageAoState
{
    Q_OBJECT

public:
    ParamVoltageUioAoState(std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput);
    ~ParamVoltageUioAoState() override;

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
