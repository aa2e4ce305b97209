#pragma once

#include "env/io/aostate/ParamRangeAoState.h"
#include "env/io/aostate/UioVoltageAoState.h"

namespace Env::Io {

// The universal I/O custom range: AnalogOutputVoltageMin at signal 0 and AnalogOutputVoltageMax at
// signal 1, both in volts. A change of either limit recomputes the output at once.
class ParamVoltageUioAoState : public ParamRangeAoState<UioVoltageAoState>
{
    Q_OBJECT

public:
    ParamVoltageUioAoState(std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput);
    ~ParamVoltageUioAoState() override;

public slots:
    void onAnalogOutputVoltageMaxChanged();
    void onAnalogOutputVoltageMinChanged();
};

} // namespace Env::Io
