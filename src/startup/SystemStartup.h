#pragma once

#include "data/enum/StartupPostProcess.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <optional>
#include <utility>

namespace Data::Evt {
class EventManager;
}

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class EnumParam;
class EnumProcessData;
} // namespace Data::Tree

namespace Menu {
class ConfigObserver;
}

namespace Data::System {

class SystemInfo;

// The commissioning state of the unit. StartupReallyDone is true exactly while StartupDone is
// true and no post-processing of a loaded configuration is pending; the user interface shows the
// wizard while it is false, and regulation, the I/O modules and the Modbus slave follow it. Whether
// the wizard or the bus changes StartupDone, completing it clears the finished events and logs
// "Start-up completed."; the language chosen in the wizard stays. Starting it puts the language
// back to English. The system variant sets the feature switches and, on a fresh unit, the fan
// drive type.
class SystemStartup : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool isDone READ isDone WRITE setIsDone NOTIFY isDoneChanged)
    Q_PROPERTY(Data::Enum::StartupPostProcess::Id startupPostProcess READ startupPostProcess WRITE setStartupPostProcess
            NOTIFY startupPostProcessChanged)
    Q_PROPERTY(bool startupReallyDone READ startupReallyDone NOTIFY startupReallyDoneChanged)
    Q_PROPERTY(bool systemVariantValid READ systemVariantValid NOTIFY systemVariantChanged)
    Q_PROPERTY(bool coilCountValid READ coilCountValid NOTIFY systemVariantChanged)
    Q_PROPERTY(bool fanDriveTypeValid READ fanDriveTypeValid NOTIFY systemVariantChanged)
    Q_PROPERTY(bool fanCountValid READ fanCountValid NOTIFY systemVariantChanged)
    Q_PROPERTY(bool automaticPurgeSetupValid READ automaticPurgeSetupValid NOTIFY systemVariantChanged)

public:
    // Binds to Server/System; the event manager and the unit's identity are not owned. The
    // identity tells the fan-drive preset which drive the chosen type gives before the fan drive
    // manager has published it.
    SystemStartup(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        const SystemInfo *systemInfo = nullptr, QObject *parent = nullptr);
    ~SystemStartup() override;

    bool isDone() const;
    void setIsDone(bool done);
    // None when empty.
    Data::Enum::StartupPostProcess::Id startupPostProcess() const;
    void setStartupPostProcess(Data::Enum::StartupPostProcess::Id postProcess);
    bool startupReallyDone() const;

    // The wizard's checks, recomputed at every read.
    // At least one control function is switched on.
    bool systemVariantValid() const;
    // Pad wetting together with motor management, and the conductivity purge, need one coil.
    bool coilCountValid() const;
    bool fanDriveTypeValid() const;
    // A drive that runs each fan on its own (EC fans, frequency drives) needs at least one fan.
    bool fanCountValid() const;
    // The same rule for a count about to be entered, wherever the count is edited.
    Q_INVOKABLE bool fanCountAccepted(int count) const;
    // What the operator is told when the count is refused.
    Q_INVOKABLE static QString fanCountRefusal();
    // The purge runs with motor management and without pad wetting.
    bool automaticPurgeSetupValid() const;

    Q_INVOKABLE bool isMotorManagementActive() const;
    Q_INVOKABLE bool isMotorManagementAvail() const;
    Q_INVOKABLE bool isHydroPadAvail() const;
    Q_INVOKABLE bool isHydroPadActive() const;
    Q_INVOKABLE bool isAnalogFanDriveType() const;
    Q_INVOKABLE bool isAutomaticPurgeEnabled() const;

public slots:
    // The fans page edits start-up copies of the fan settings: preset fills them from the live
    // settings, commit applies the outcome to the fans.
    void presetFanConfig();
    // The preset again, only for other fans than it was last made for (another count or drive
    // type). The fans page asks for it as the fans change, never later: a choice made after the
    // count or the drive type was set stays.
    void presetFanConfigForChangedFans();
    void commitFanConfig();
    // Gives every coil within the coil count the first coil's type, then emits heatxConfigDone.
    void commitHeatxConfig();
    // The end of a full commissioning: presets the set points and wires the on-board I/O.
    void commitStartupConfig();

signals:
    void isDoneChanged(bool newValue);
    void startupPostProcessChanged();
    void startupReallyDoneChanged();
    void heatxConfigDone();
    // Any change that can alter a validity flag.
    void systemVariantChanged();
    // The fan count or the published fan drive type changed.
    void fanSetupChanged();

private slots:
    void onStartupDoneChanged(const std::optional<bool> &newContent);
    void onStartupPostProcessChanged();
    void onSystemVariantChanged();

private:
    void connectDataPoints();
    void updateStartupReallyDone();
    void resetLanguage();
    void presetFanDriveType(int variant);
    std::optional<int> effectiveFanDriveType() const;
    // The fan count and the published fan drive type, which the fan preset is made for.
    using FanSetup = std::pair<int, std::optional<int>>;
    FanSetup fanSetup() const;
    void presetStartupFanId(bool ecFans);
    void presetStartupFanCombination(bool ecFans);
    void presetStartupFanDriveCvMax();
    void limitFanRows();
    void applyFanDriveCvMax();
    void presetHeatExchanger();
    void presetSetpoints();
    void presetCoilSetpoints(int coil);
    std::optional<double> tempSetpointPreset(int coil) const;

    std::shared_ptr<Data::Tree::BoolParam> m_startupDone;
    std::shared_ptr<Data::Tree::EnumParam> m_startupPostProcess;
    std::shared_ptr<Data::Tree::BoolProcessData> m_startupReallyDone;
    std::shared_ptr<Data::Tree::BoolParam> m_motorManagementOn;
    std::shared_ptr<Data::Tree::BoolParam> m_hydroPadOn;
    std::shared_ptr<Data::Tree::EnumProcessData> m_systemVariant;
    std::shared_ptr<Data::Tree::EnumParam> m_fanDriveType;
    Data::Evt::EventManager *m_eventManager;
    const SystemInfo *m_systemInfo;
    std::unique_ptr<Menu::ConfigObserver> m_configObserver;
    // None before the first fan preset.
    std::optional<FanSetup> m_fanConfigPresetFor;
};

} // namespace Data::System
