#pragma once

#include "menu/models/startup/FanDriveStartupValidator.h"

#include <memory>
#include <optional>

namespace Data::Fan {
class FanProfile;
}
namespace Data::Tree {
class EnumParam;
class Float64Param;
class Int64Param;
} // namespace Data::Tree
namespace Env::Act::Fan {
class FanManager;
class StdEcFan;
} // namespace Env::Act::Fan

namespace Menu::Models {

// The fan pages for EC fans. With a fan id (SingleFanId) every fan is of the catalogue type that id
// names and the entered maximum speed must be that profile's; without one (NoFanId) the maximum
// speed is set directly and a fan fits when its own limit reaches it. The commit copies the
// parametrization, and the fan id with one or the maximum speed into every EC fan without one.
class EcFanStartupValidator : public FanDriveStartupValidator
{
    Q_OBJECT
    Q_PROPERTY(int startupFanId READ startupFanId NOTIFY startupFanIdChanged)

public:
    // The manager is not owned and outlives the validator.
    EcFanStartupValidator(std::shared_ptr<Data::Tree::Node> node, Env::Act::Fan::FanManager *fanManager);
    ~EcFanStartupValidator() override;

    // 0 while the start-up fan id holds no plain number or no fan is chosen yet.
    int startupFanId() const;

    bool startupFanConfigValid() const override;
    bool allFansValid() const override;
    QString fansInOperationalState() const override;
    QString fansInConnectedState() const override;
    QString fansWithCompatibleFanSpec() const override;
    QString fansWithIncompatibleFanSpec() const override;
    QString fansNotInOperationalState() const override;

public slots:
    void commitFanConfig() override;

signals:
    void startupFanIdChanged();

private slots:
    void onStartupFanIdChanged();
    void onStartupFanSpeedMaxChanged();
    void onStartupFanCombinationChanged();

private:
    std::optional<int> fanId() const;
    std::optional<double> speedMax() const;
    bool singleFanIdMode() const;
    bool fits(const Env::Act::Fan::StdEcFan &fan) const;
    QString fanList(const std::function<bool(const Env::Act::Fan::StdEcFan &)> &qualifies) const;
    void lookUpProfile();

    std::shared_ptr<Data::Tree::Int64Param> m_fanId;
    std::shared_ptr<Data::Tree::Float64Param> m_speedMax;
    std::shared_ptr<Data::Tree::EnumParam> m_combination;
    std::unique_ptr<Data::Fan::FanProfile> m_profile;
    Env::Act::Fan::FanManager *m_fanManager;
};

} // namespace Menu::Models
