#pragma once

#include "menu/models/startup/FanDriveStartupValidator.h"

namespace Menu::Models {

// Analog fan drives are not scanned and have no start-up settings of their own: everything fits,
// nothing is listed and the commit leaves every data point alone.
class AnalogFanDriveStartupValidator : public FanDriveStartupValidator
{
    Q_OBJECT

public:
    explicit AnalogFanDriveStartupValidator(std::shared_ptr<Data::Tree::Node> node);
    ~AnalogFanDriveStartupValidator() override;

    bool startupFanConfigValid() const override { return true; }
    bool allFansValid() const override { return true; }
    QString fansInOperationalState() const override { return {}; }
    QString fansInConnectedState() const override { return {}; }
    QString fansWithCompatibleFanSpec() const override { return {}; }
    QString fansWithIncompatibleFanSpec() const override { return {}; }
    QString fansNotInOperationalState() const override { return {}; }

public slots:
    void commitFanConfig() override { }
};

} // namespace Menu::Models
