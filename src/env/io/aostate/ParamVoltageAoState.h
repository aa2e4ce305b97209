#pragma once

#include "env/io/aostate/AoState.h"
#include "env/io/aostate/ParamRangeAoState.h"

namespace Env::Io {

// The on-board custom range: AnalogOutputVoltageMin at signal 0 and AnalogOutputVoltageMax at
// signal 1, both in volts. A change of either limit recomputes the output at once.
class ParamVoltageAoState : public ParamRangeAoState<AoState>
{
    Q_OBJECT

public:
    ParamVoltageAoState(std::shared_ptr<Data::Tree::Node> node, AnalogOutput *analogOutput);
    ~ParamVoltageAoState() override;

public slots:
    void onAnalogOutputVoltageMaxChanged();
    void onAnalogOutputVoltageMinChanged();
};

} // namespace Env::Io
