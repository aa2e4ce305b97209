#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "env/act/fan/FanManager.h"
#include "env/act/fan/FanManagerOptions.h"

#include <QAbstractItemModel>
#include <QObject>

#include <memory>
#include <optional>

namespace Data {
class DataStore;
}
namespace Data::Tree {
class BoolProcessData;
class EnumParam;
class EnumProcessData;
class Float64ProcessData;
class Node;
} // namespace Data::Tree
namespace Env::Dev {
class IoController;
class TxioManager;
} // namespace Env::Dev
namespace Env::Act::Fan {

class FanDriveState;

// Decides which fan drive the unit works with: the configured FanDriveType when the unit's variant
// and device type allow it (CurFanDriveType), else none. Holds the one drive state of that type,
// forwards the cyclic step to it and publishes its four answers on the fans node. A change of
// FanDriveType deletes the old state with everything it owns before the new one is built.
class FanDriveManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The fans node Server/HeatExchanger/Fans. The options reach the EC fan state's fan manager and
    // the frequency drives.
    FanDriveManager(std::shared_ptr<Data::Tree::Node> node, Data::DataStore *dataStore,
        Env::Dev::IoController *ioController, Env::Dev::TxioManager *txioManager, FanManagerOptions options = {});
    ~FanDriveManager() override;

    void process() override;

    // Both belong to the active state and go with it; either may be null.
    QAbstractItemModel *fanDriveStartupModel() const;
    QObject *fanDriveStartupValidator() const;
    FanDriveState *fanDriveState() const { return m_state.get(); }

    void updateFanAirVolume();
    void updateFanActive();
    void updateFanInverseAvail();
    void updateFanBreakFreeAvail();

signals:
    // Emitted by the EC fans' manager when a fan's modulation-level distribution was read anew.
    void fanPvDistributionChanged(Env::Act::Fan::FanManager::FanCtrl &fanCtrl);

public slots:
    void onFanDriveTypeChanged();

private:
    std::optional<int> availableFanDriveType() const;
    void updateCurFanDriveType();
    std::unique_ptr<FanDriveState> createFanDriveState();
    void replaceFanDriveState();

    Data::DataStore *m_dataStore;
    Env::Dev::IoController *m_ioController;
    Env::Dev::TxioManager *m_txioManager;
    const FanManagerOptions m_options;
    std::unique_ptr<FanDriveState> m_state;
    std::shared_ptr<Data::Tree::EnumParam> m_fanDriveType;
    std::shared_ptr<Data::Tree::EnumProcessData> m_curFanDriveType;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanAirVolume;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fanActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fanInverseAvail;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fanBreakFreeAvail;
};

} // namespace Env::Act::Fan
