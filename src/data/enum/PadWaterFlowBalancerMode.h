#pragma once

#include <QObject>

namespace Data::Enum {

// How the wetting valves of the pad water sections are positioned. The wetted-pad control hands
// it down on every tick; no parameter holds it, so it has no enum type in the schema.
class PadWaterFlowBalancerMode
{
    Q_GADGET

public:
    enum Id {
        FullyClosed = 0,
        FullyOpened = 1,
        Manual = 2,
        PidController = 3,
    };
    Q_ENUM(Id)
};

} // namespace Data::Enum
