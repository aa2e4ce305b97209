#pragma once

#include "data/tree/TreeProcessor.h"
#include "menu/models/FanDriveStartupValidator.h"

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Menu::Models {

// The commissioning check of fans on analogue outputs, bound to Server/HeatExchanger/Fans/Startup.
// Stand-in: it holds its node and checks nothing.
class AnalogFanDriveStartupValidator : public FanDriveStartupValidator, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit AnalogFanDriveStartupValidator(std::shared_ptr<Data::Tree::Node> node);
    ~AnalogFanDriveStartupValidator() override;
};

} // namespace Menu::Models
