#pragma once

#include "data/tree/node/PurePath.h"

#include <QString>

namespace TestSupport {

// A node below the Server node as the register tables write it: node classes separated by "/",
// a sub-index in brackets or after "@" ("Env/Devices/Ioc/DigitalInput[2]",
// "Env@0/Actuators@0/EcFan@3"), none for sub-index 0. A letter in place of the sub-index is the
// instance index of a run of rows: the path's first letter takes instance % fastest, its second
// instance / fastest. A name that is no node class stops the test program.
Data::Tree::PurePath tablePath(const QString &text, int instance = 0, int fastest = 1);
// The parameter class of a key name as the tables write it ("PadFrostTemp"); an unknown name stops
// the test program.
Data::Tree::ParamClass::Id tableParamClass(const QString &name);

} // namespace TestSupport
