#pragma once

#include "env/io/aostate/ParamRangeAoState.h"
#include "env/io/aostate/UioCurrentAoState.h"

namespace Env::Io {

// The universal I/O custom range: AnalogOutputCurrentMin at signal 0 and AnalogOutputCurrentMax at
// signal 1, both in milliamperes. A change of either limit recomputes the output at once.
class ParamCurrentUioAoState : public ParamRangeAoState<UioCurrentAoState>
{
    Q_OBJECT

public:
    ParamCurrentUioAoState(std::shared_ptr<Data::Tree::Node> node, UioAnalogOutput *uioAnalogOutput);
    ~ParamCurrentUioAoState() override;

public slots:
    void onAnalogOutputCurrentMaxChanged();
    void onAnalogOutputCurrentMinChanged();
};

} // namespace Env::Io
