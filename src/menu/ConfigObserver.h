#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class DataPoint;
class EnumParam;
class EnumProcessData;
class Int64Param;
class Int64ProcessData;
class PurePath;
} // namespace Data::Tree

namespace Menu {

// Answers the user interface's questions about how the plant is configured (counts, fan drive,
// features, coil set-up, I/O profiles) and relays the changes that shape the menu. It holds the
// data points it watches and looks the per-coil, per-valve and per-module values up afresh at
// every call, so an answer always reflects the tree; it writes nothing. Every path it resolves is
// absolute, so the bound node only gives it the tree.
class ConfigObserver : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(int fanCount READ fanCount NOTIFY fanCountChanged)
    Q_PROPERTY(int fanRowCount READ fanRowCount NOTIFY fanRowCountChanged)
    Q_PROPERTY(int fanGroupCount READ fanGroupCount NOTIFY fanGroupCountChanged)
    Q_PROPERTY(int coilCount READ coilCount NOTIFY coilCountChanged)
    Q_PROPERTY(bool fanLayoutAlongRow READ fanLayoutAlongRow NOTIFY fanLayoutChanged)

public:
    using Int64Content = std::optional<qint64>;
    using EnumContent = std::optional<int>;
    using IoNodeTest = std::function<bool(const Data::Tree::Node &)>;

    // Links the watched data points, creating the missing ones and their nodes.
    explicit ConfigObserver(std::shared_ptr<Data::Tree::Node> node, QObject *parent = nullptr);
    ~ConfigObserver() override;

    // Values of the watched data points; 0, false or empty when they hold none.
    int coilCount() const;
    int fanCount() const;
    int fanRowCount() const;
    int fanGroupCount() const;
    EnumContent fanLayout() const;
    bool fanLayoutAlongRow() const;
    // The effective fan drive type (CurFanDriveType).
    EnumContent fanDriveType() const;
    bool isEcFanDriveType() const;
    bool isAnalogFanDriveType() const;
    bool isFrequencyDriveType() const;
    EnumContent deviceType() const;
    EnumContent systemVariant() const;
    EnumContent operatingMode() const;
    bool isAutoOperatingMode() const;
    bool isSlaveOperatingMode() const;
    bool isFanManualModeActive() const;
    bool isPadManualModeActive() const;
    bool isMotorManagementActive() const;
    bool isHydroPadActive() const;
    bool isAutomaticPurgeEnabled() const;
    bool isMotorManagementAvail() const;
    bool isHydroPadAvail() const;
    bool isCirculationPumpMonitorAvail() const;
    bool isNoiseBalancerUsable() const;
    bool isPadSurgeControlledWaterFlow() const;
    // False when the switch holds no value.
    bool isPadSplitWettingOn() const;
    Q_INVOKABLE bool isCoilAvailable(int index) const;
    static int padSplitWettingSectionCount() { return 2; }

    // Values looked up at each call. The coil, valve and module indices must lie within the path
    // catalogue; another index answers false or empty with a warning. The "find" lookups create
    // nothing; the others create the missing nodes and data point.
    EnumContent coilHeatExchangerType(int coil) const;
    Q_INVOKABLE bool isCoilCondenser(int index) const;
    Q_INVOKABLE bool isCoilDryCooler(int index) const;
    EnumContent coilRefrigerant(int coil) const;
    bool isCoilCondenserWithUnknownRefrigerant(int coil) const;
    bool isCoilDryCoolerOrKnownRefrigerant(int coil) const;
    EnumContent coilMediumDimension(int coil) const;
    bool isCoilMediumTemperature(int coil) const;
    bool isCoilMediumPressure(int coil) const;
    int setpointCount(int coil) const;
    bool hasTwoSetpoints(int coil) const;
    EnumContent spOffsetMode(int coil) const;
    bool isFreeCoolingOn(int coil) const;
    bool isBypassValveOn(int valve) const;
    bool isHrcOperationOn(int coil) const;
    EnumContent hrcControlMode() const;
    Q_INVOKABLE bool isHrcStepControl() const;
    Q_INVOKABLE bool isHrcContinuousControl() const;
    EnumContent hrcSetpointMode(int coil) const;
    Q_INVOKABLE bool isHrcTempSetpoint(int index) const;
    Q_INVOKABLE bool isHrcTempSetpointExternalAnalog(int index) const;
    Q_INVOKABLE bool isHrcRelTempSetpoint(int index) const;
    // Whether a coil within the coil count has heat-recovery operation switched on.
    Q_INVOKABLE bool isOneHrcOperationOnEnabled() const;
    EnumContent startupPostProcess() const;
    // Empty, and both tests false, when the connection type holds no value.
    EnumContent twinPumpConnectionType(int coil) const;
    bool isTwinPumpConnectionDigitalSignal(int coil) const;
    bool isTwinPumpConnectionModbusRtu(int coil) const;
    bool isFanInverseAvail() const;
    bool isFanBreakFreeAvail() const;
    EnumContent zpePlugAndPlayId(int module) const;
    bool isZpeDetected(int module) const;

    // Profiles of an I/O point node; empty when the node has no such parameter.
    static EnumContent uioType1Profile(const Data::Tree::Node &node);
    static EnumContent uioType2Profile(const Data::Tree::Node &node);
    static EnumContent analogInputProfile(const Data::Tree::Node &node);
    static EnumContent analogOutputProfile(const Data::Tree::Node &node);

    // Whether an output carries the function node of that entry id: a digital output of the I/O
    // controller, or a universal pin of the first I/O module set up as digital output (Do), or an
    // analog output of either (Ao). The output and module nodes are created when missing. With
    // debug output of the menu category, the matching outputs are counted in one message.
    bool isNodeConfiguredOnDo(int nodeId) const;
    bool isNodeConfiguredOnAo(int nodeId) const;
    // The same for the pad's drain-valve and wetting-valve functions (created when missing).
    bool isPadDrainValveCloseConfiguredOnDo() const;
    bool isPadWettingValveCvConfiguredOnAo() const;

    std::shared_ptr<Data::Tree::Node> rootNode() const;

    // Whether the pad's split wetting is on, seen from a node of the tree or from a data point;
    // false for a node outside the tree (no parent) and a data point whose node is gone.
    static bool isPadSplitWettingOnAt(const std::shared_ptr<Data::Tree::Node> &node);
    static bool isPadSplitWettingOnFor(const Data::Tree::DataPoint &dataPoint);

signals:
    void coilCountChanged(const Menu::ConfigObserver::Int64Content &newContent,
        const Menu::ConfigObserver::Int64Content &oldContent);
    void fanCountChanged(const Menu::ConfigObserver::Int64Content &newContent,
        const Menu::ConfigObserver::Int64Content &oldContent);
    // The old value widened to a 64-bit content.
    void fanCombinationChanged(const Menu::ConfigObserver::EnumContent &newContent,
        const Menu::ConfigObserver::Int64Content &oldContent);
    void fanDriveTypeChanged(const Menu::ConfigObserver::EnumContent &newContent,
        const Menu::ConfigObserver::EnumContent &oldContent);
    void fanLayoutChanged(const Menu::ConfigObserver::EnumContent &newContent);
    void fanRowCountChanged(const Menu::ConfigObserver::Int64Content &newContent);
    void fanGroupCountChanged();
    void fanManualModeActiveChanged();
    void padManualModeActiveChanged();
    void motorManagementActiveChanged();
    void hydroPadActiveChanged();
    void automaticPurgeEnabledChanged();

private:
    // Find resolves without creating anything; get creates the missing nodes and data point.
    enum class Lookup { Find, Get };
    using IndexedPath = const Data::Tree::PurePath &(*)(int);

    void linkDataPoints();
    void connectRelays();
    std::shared_ptr<Data::Tree::DataPoint> lookUp(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id,
        Lookup lookup) const;
    // As lookUp at the catalogue path of an item; null, with a warning naming the test, for an
    // index outside the catalogue, which the path function would refuse.
    std::shared_ptr<Data::Tree::DataPoint> lookUpIndexed(const char *test, int index, int count, IndexedPath path,
        Data::Tree::ParamClass::Id id, Lookup lookup) const;
    EnumContent coilEnum(const char *test, int coil, IndexedPath path, Data::Tree::ParamClass::Id id,
        Lookup lookup) const;
    bool coilSwitch(const char *test, int coil, IndexedPath path, Data::Tree::ParamClass::Id id) const;
    bool isHrcContinuousWithSetpointMode(const char *test, int coil, int mode) const;
    bool isFansFeatureAvail(Data::Tree::ParamClass::Id id) const;
    // Per set, the outputs that carry a node: the I/O controller's outputs that pass onBoard,
    // then the first I/O module's pins that pass each pin test. Without countAll the sets after
    // the first match are not searched and each count stops at 1.
    std::vector<int> ioOutputCounts(const IoNodeTest &onBoard, const std::vector<IoNodeTest> &pins,
        bool countAll) const;

    std::shared_ptr<Data::Tree::Int64Param> m_coilCount;
    std::shared_ptr<Data::Tree::Int64Param> m_fanCount;
    std::shared_ptr<Data::Tree::Int64Param> m_fanRowCount;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_fanGroupCount;
    std::shared_ptr<Data::Tree::EnumParam> m_fanLayout;
    std::shared_ptr<Data::Tree::EnumParam> m_fanCombination;
    std::shared_ptr<Data::Tree::EnumProcessData> m_curFanDriveType;
    std::shared_ptr<Data::Tree::EnumProcessData> m_deviceType;
    std::shared_ptr<Data::Tree::EnumProcessData> m_systemVariant;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fanManualModeActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_padManualModeActive;
    std::shared_ptr<Data::Tree::EnumParam> m_operatingMode;
    std::shared_ptr<Data::Tree::BoolProcessData> m_motorManagementActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_hydroPadActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_automaticPurgeEnabled;
    std::shared_ptr<Data::Tree::BoolProcessData> m_motorManagementAvail;
    std::shared_ptr<Data::Tree::BoolProcessData> m_hydroPadAvail;
    std::shared_ptr<Data::Tree::BoolProcessData> m_circulationPumpMonitorAvail;
    std::shared_ptr<Data::Tree::BoolParam> m_noiseBalancerOn;
    std::shared_ptr<Data::Tree::EnumParam> m_padSurgeWaterFlowMode;
    std::shared_ptr<Data::Tree::BoolParam> m_padSplitWettingOn;
};

} // namespace Menu
