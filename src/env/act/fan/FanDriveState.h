#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace Data::Tree {
class BoolProcessData;
class Float64ProcessData;
class Int64DataPoint;
class Node;
} // namespace Data::Tree
namespace Env::Act::Fan {

class FanDriveManager;

// The kind of fan drive the unit works with, held by the fan-drive manager: it owns what the drive
// needs and the commissioning model and validator of the user interface, answers four questions
// about the fans, and has the manager republish an answer when it may have changed. A state calls
// no update operation while it is built or destroyed: the manager holds no state then.
class FanDriveState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The fans node Server/HeatExchanger/Fans.
    FanDriveState(std::shared_ptr<Data::Tree::Node> node, FanDriveManager *manager);
    ~FanDriveState() override;

    // The actual fan value in percent over all fans or groups; none with nothing to aggregate.
    virtual std::optional<double> fanAirVolume() const = 0;
    virtual bool fanActive() const = 0;
    virtual bool fanInverseAvail() const = 0;
    virtual bool fanBreakFreeAvail() const = 0;

    void updateFanActive();
    void updateFanAirVolume();
    // Inverse operation first, then break-free.
    void updateFanFeatures();

    // The commissioning wizard's objects of this drive kind; either may be null.
    QAbstractItemModel *fanDriveStartupModel() const { return m_startupModel.get(); }
    QObject *fanDriveStartupValidator() const { return m_startupValidator.get(); }

protected:
    using AirVolumes = std::vector<std::shared_ptr<Data::Tree::Float64ProcessData>>;
    using Actives = std::vector<std::shared_ptr<Data::Tree::BoolProcessData>>;

    // The air volume and activity flag of every fan or fan group, each change connected to its
    // republishing operation.
    struct UnitPoints
    {
        AirVolumes airVolumes;
        Actives actives;
        std::vector<QMetaObject::Connection> connections;
    };

    void setStartupModel(std::unique_ptr<QAbstractItemModel> model);
    void setStartupValidator(std::unique_ptr<QObject> validator);

    // Cuts the connections and binds the points of these unit nodes in their order.
    void bindUnits(UnitPoints &units, const std::vector<std::shared_ptr<Data::Tree::Node>> &nodes);
    static void releaseUnits(UnitPoints &units);

    // The mean of the values in percent, a unit without one counting as 0; none for no units.
    static std::optional<double> airVolumeMean(const AirVolumes &airVolumes);
    // True as soon as one unit holds true.
    static bool anyActive(const Actives &actives);
    // The count's value when it is counted in Count, else none.
    static std::optional<long long> countOf(const Data::Tree::Int64DataPoint *count);

private:
    std::unique_ptr<QAbstractItemModel> m_startupModel;
    std::unique_ptr<QObject> m_startupValidator;
    FanDriveManager *m_manager;
};

} // namespace Env::Act::Fan
