#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/NodeKeyRow.h"

namespace Net::Modbus::Hydropad {

// A Boolean data point shown as one bit of a status word: the record of a RegisterEntry followed
// by the bit number.
struct BitRegisterEntry
{
    int address;
    Data::Tree::ParamClass::Id paramClass;
    const Data::Tree::NodeKeyRow *path;
    int pathLength;
    // 0 (least significant) to 15.
    int bit;
};

} // namespace Net::Modbus::Hydropad
