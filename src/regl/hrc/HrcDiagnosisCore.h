#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QMetaObject>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace Data::Tree {
class BoolProcessData;
class Float64Param;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// The temperature comparisons of one coil's hydraulic circuit, published as nine flags on the
// coil's diagnosis node: the outlet temperature against the bypass valve's minimum and its
// hysteresis band, the inlet temperature against the heat-recovery valve's window, the HRC
// system's alarm maximum and the HRC request. Pure comparisons of the current values, in degrees
// Celsius, all strict: recomputed in every cyclic step and at once when a parameter or the request
// changes. A flag is empty while a value it needs is missing or in a unit that does not fit; an
// empty request counts as false. All nine are empty once the core is gone.
class HrcDiagnosisCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The node FlowControl/Features/Diagnosis/ForCoil of the coil; its sub-index is the coil.
    explicit HrcDiagnosisCore(std::shared_ptr<Data::Tree::Node> node);
    ~HrcDiagnosisCore() override;

    void process() override;

public slots:
    void onBypassTempMinChanged(const std::optional<double> &content);
    void onBypassTempHystChanged(const std::optional<double> &content);
    void onHrcTempMinChanged(const std::optional<double> &content);
    void onHrcTempMaxChanged(const std::optional<double> &content);
    void onHrcTempHystChanged(const std::optional<double> &content);
    void onHrcSystemAlarmTempMaxChanged(const std::optional<double> &content);
    void onHrcRequestActiveChanged(const std::optional<bool> &content);

private:
    using Flag = std::shared_ptr<Data::Tree::BoolProcessData>;

    void updateInletTempFlags();
    void updateOutletTempFlags();
    void resetInletTempFlags();
    void resetOutletTempFlags();
    void connectBypassValveParams();
    void connectHrcParams();
    void connectParam(const std::shared_ptr<Data::Tree::Float64Param> &param,
        void (HrcDiagnosisCore::*slot)(const std::optional<double> &),
        std::vector<QMetaObject::Connection> &connections);
    static void setFlag(const Flag &flag, std::optional<bool> value);

    std::shared_ptr<Data::Tree::Float64ProcessData> m_inletTemp;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_outletTemp;
    std::shared_ptr<Data::Tree::Float64Param> m_bypassTempMin;
    std::shared_ptr<Data::Tree::Float64Param> m_bypassTempHyst;
    std::shared_ptr<Data::Tree::Float64Param> m_hrcTempMin;
    std::shared_ptr<Data::Tree::Float64Param> m_hrcTempMax;
    std::shared_ptr<Data::Tree::Float64Param> m_hrcTempHyst;
    std::shared_ptr<Data::Tree::Float64Param> m_hrcSystemAlarmTempMax;
    std::shared_ptr<Data::Tree::BoolProcessData> m_hrcRequestActive;

    Flag m_outletLessBypassMin;
    Flag m_outletLessBypassMinPlusHyst;
    Flag m_outletLessBypassMinMinusHyst;
    Flag m_inletLessHrcMinAndRequest;
    Flag m_inletGreaterHrcMaxAndRequest;
    Flag m_inletGreaterAlarmMaxAndRequest;
    Flag m_inletGreaterHrcMaxMinusHyst;
    Flag m_inletLessHrcMin;
    Flag m_inletGreaterHrcMax;

    std::vector<QMetaObject::Connection> m_bypassConnections;
    std::vector<QMetaObject::Connection> m_hrcConnections;
};

} // namespace Regl
