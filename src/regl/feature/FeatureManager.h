#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/feature/FeatureBlockFactory.h"
#include "regl/feature/FeatureCore.h"
#include "regl/feature/FeatureServices.h"

#include <QObject>

#include <memory>

namespace Regl::Hydropad {
class HydroPadCore;
}

namespace Regl {

class MotorManagement;

// Keeps the unit's two optional blocks, motor management and the wetted-pad control, alive
// exactly while their features are active: a block is built when its feature turns on and
// deleted when it turns off. Steps motor management with the server's tick (the pad control runs
// on its own timer), hands the server's services on to the blocks, and saves the blocks'
// operating data when a software update starts installing.
class FeatureManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The update service's operation that makes the blocks save their data (its Installing).
    static constexpr int installingOperation = 1;

    // The node Server; without a factory the standard blocks are built. Blocks whose features
    // are already active exist when the constructor returns, motor management first.
    FeatureManager(std::shared_ptr<Data::Tree::Node> node, const FeatureServices &services,
        std::unique_ptr<FeatureBlockFactory> factory = nullptr);
    // The pad control goes first, then motor management.
    ~FeatureManager() override;

    void process() override;

    MotorManagement *motorManagement() const { return m_motorManagement.get(); }
    Hydropad::HydroPadCore *hydroPadCore() const { return m_hydroPadCore.get(); }

    Data::DataStore *dataStore() const { return m_services.dataStore; }
    Env::Dev::IoController *ioController() const { return m_services.ioController; }
    Net::Canbus::CanBusManager *canBusManager() const { return m_services.canBusManager; }
    Env::Dev::TxioManager *txioManager() const { return m_services.txioManager; }
    Menu::Locale::LocaleManager *localeManager() const { return m_services.localeManager; }
    const Env::Act::Fan::FanDriveStartupFactory *fanDriveStartupFactory() const
    {
        return m_services.fanDriveStartupFactory;
    }

    // Passed on while motor management exists; its pump monitor refuses indices it has not.
    // True when the data were reset; false without motor management.
    bool resetTwinPumpData(int coilIdx);
    bool resetPumpHeadData(int coilIdx, int pumpHeadIdx);
    bool isCirculationPumpMonitorOn(int coilIdx) const;

signals:
    // After every update of motor management, also when none was built.
    void motorManagementChanged();

public slots:
    void onMotorManagementActiveChanged();
    void onHydroPadActiveChanged();
    // Only installing saves; nothing is stopped or deleted.
    void onRaucOperationChanged(int newOperation);

private:
    // The block the factory builds, or none when its constructor throws: the server runs on
    // without it, with a warning under the server's category.
    template<typename Block, typename Create>
    std::unique_ptr<Block> buildBlock(const char *name, Create create);

    const FeatureServices m_services;
    std::unique_ptr<FeatureBlockFactory> m_factory;
    FeatureCore m_motorManagementFeature;
    FeatureCore m_hydroPadFeature;
    std::unique_ptr<MotorManagement> m_motorManagement;
    std::unique_ptr<Hydropad::HydroPadCore> m_hydroPadCore;
};

} // namespace Regl
