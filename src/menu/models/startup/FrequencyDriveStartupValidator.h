#pragma once

#include "menu/models/startup/FanDriveStartupValidator.h"

namespace Data::Tree {
class Float64Param;
class Int64Param;
} // namespace Data::Tree
namespace Env::Act::Vfd {
class FrequencyDriveManager;
}

namespace Menu::Models {

// The fan pages for fans behind frequency drives: the start-up settings always fit, the lists come
// from each drive's classification, and the commit copies the maximum speed into every EC fan node
// and the drive parametrization into every drive node.
class FrequencyDriveStartupValidator : public FanDriveStartupValidator
{
    Q_OBJECT

public:
    // The manager is not owned and outlives the validator.
    FrequencyDriveStartupValidator(std::shared_ptr<Data::Tree::Node> node,
        Env::Act::Vfd::FrequencyDriveManager *driveManager);
    ~FrequencyDriveStartupValidator() override;

    bool startupFanConfigValid() const override { return true; }
    bool allFansValid() const override;
    QString fansInOperationalState() const override;
    QString fansInConnectedState() const override;
    QString fansWithCompatibleFanSpec() const override;
    QString fansWithIncompatibleFanSpec() const override;
    QString fansNotInOperationalState() const override;

public slots:
    void commitFanConfig() override;

private:
    QString listOf(int list) const;

    std::shared_ptr<Data::Tree::Float64Param> m_speedMax;
    std::shared_ptr<Data::Tree::Int64Param> m_fawCode;
    std::shared_ptr<Data::Tree::Float64Param> m_motorFreqNominal;
    std::shared_ptr<Data::Tree::Float64Param> m_fanSpeedNominal;
    Env::Act::Vfd::FrequencyDriveManager *m_driveManager;
};

} // namespace Menu::Models
