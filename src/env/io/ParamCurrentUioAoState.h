#pragma once

#include "env/io/UioCurrentAoState.h"

namespace Data::Tree {
class Float64Param;
}

namespace Env::Io {

// The universal I/O custom range: AnalogOutputCurrentMin at signal 0 and AnalogOutputCurrentMax at
// signal 1, both in milliamperes. A change of either limit recomputes the output at once.
class ParamCurrentUioAoState : public UioCurrentAoState
{
    Q_OBJECT

public:
    ParamCurrentUioAoState(std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput);
    ~ParamCurrentUioAoState() override;

    // Empty unless both limits hold a value in milliamperes.
    std::optional<double> updateOutput(const std::optional<double> &signal) override;

public slots:
    void onAnalogOutputCurrentMaxChanged();
    void onAnalogOutputCurrentMinChanged();

private:
    std::shared_ptr<Data::Tree::Float64Param> m_analogOutputCurrentMax;
    std::shared_ptr<Data::Tree::Float64Param> m_analogOutputCurrentMin;
};

} // namespace Env::Io
