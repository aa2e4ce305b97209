#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace Data::Tree {
class Float64Param;
class Node;
} // namespace Data::Tree

namespace Menu::Models {

// The fan pages of the commissioning wizard: whether the start-up fan settings fit together,
// whether the scan found every drive ready, which drives are in which state, and the commit of the
// start-up settings into the live ones. Bound to Server/HeatExchanger/Fans/Startup; a subclass per
// drive kind answers every read afresh, nothing is cached. Lists hold the drive numbers (position in
// the manager's list plus one, as the start-up model shows them) ascending, joined by ", ".
class FanDriveStartupValidator : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool startupFanConfigValid READ startupFanConfigValid NOTIFY startupFanConfigChanged)
    Q_PROPERTY(bool allFansValid READ allFansValid NOTIFY invalidate)
    Q_PROPERTY(QString fansInOperationalState READ fansInOperationalState NOTIFY invalidate)
    Q_PROPERTY(QString fansInConnectedState READ fansInConnectedState NOTIFY invalidate)
    Q_PROPERTY(QString fansWithCompatibleFanSpec READ fansWithCompatibleFanSpec NOTIFY invalidate)
    Q_PROPERTY(QString fansWithIncompatibleFanSpec READ fansWithIncompatibleFanSpec NOTIFY invalidate)
    Q_PROPERTY(QString fansNotInOperationalState READ fansNotInOperationalState NOTIFY invalidate)

public:
    explicit FanDriveStartupValidator(std::shared_ptr<Data::Tree::Node> node);
    ~FanDriveStartupValidator() override;

    virtual bool startupFanConfigValid() const = 0;
    virtual bool allFansValid() const = 0;
    virtual QString fansInOperationalState() const = 0;
    virtual QString fansInConnectedState() const = 0;
    virtual QString fansWithCompatibleFanSpec() const = 0;
    virtual QString fansWithIncompatibleFanSpec() const = 0;
    virtual QString fansNotInOperationalState() const = 0;

public slots:
    virtual void commitFanConfig() = 0;

signals:
    // The drive list or a drive's state may have changed.
    void invalidate();
    void startupFanConfigChanged();

protected:
    // The numbers of the drives 0 to count - 1 that qualify.
    static QString driveList(int count, const std::function<bool(int)> &qualifies);
    // The children of that class of Server/Env/Actuators, ascending; none without that node.
    std::vector<std::shared_ptr<Data::Tree::Node>> actuators(Data::Tree::NodeClass::Id nodeClass) const;
    // The start-up maximum speed into every EC fan node, created where missing.
    void applyFanSpeedMax(const std::shared_ptr<Data::Tree::Float64Param> &startupSpeedMax) const;
};

} // namespace Menu::Models
