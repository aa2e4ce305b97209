#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "regl/blocks/Quantity.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64Param;
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Regl {

// How a coil's heat-recovery valve is positioned in automatic operation: a strategy computes the
// raw valve position (percent) from where the coil's inlet temperature lies in the HRC
// temperature window [HrcValveTempMin, HrcValveTempMax] and its band [max − hyst, max]. It only
// computes; the valve limits and writes the position.
class HrcControlStrategy : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The strategy of a Data::Enum::HrcControlMode for the coil whose index is the node's
    // sub-index: HrcContinuousControl the continuous one, any other mode the step one. Empty for a
    // coil outside the path catalogue.
    static std::unique_ptr<HrcControlStrategy> create(int controlMode, const std::shared_ptr<Data::Tree::Node> &node);

    ~HrcControlStrategy() override;

    // Empty until the strategy has computed a position.
    std::optional<Dimensionless> rawControlValvePos() const;
    // Whether the strategy's controlling input has a value.
    virtual bool isProcessValueValid() const = 0;

signals:
    // Only when the stored position changes.
    void rawControlValvePosChanged(std::optional<Regl::Dimensionless> rawControlValvePos);

public slots:
    virtual void onValveConfigChanged();

protected:
    // node: the coil's FlowControl/Regulation/HrcOperation/ForCoil node.
    explicit HrcControlStrategy(std::shared_ptr<Data::Tree::Node> node);

    virtual void updateRawControlValvePos() = 0;

    // Both limits inclusive; without an inlet temperature inside exactly when there is no minimum.
    bool isInletTempInRange() const;
    bool isInletTempInHystBand() const;
    std::optional<double> minPos() const;
    std::optional<double> maxPos() const;
    void setRawControlValvePos(std::optional<double> position);
    // The coil's inlet temperature, for the strategies' own connections.
    const std::shared_ptr<Data::Tree::Float64ProcessData> &inletTemp() const { return m_inletTemp; }

private:
    std::shared_ptr<Data::Tree::Float64Param> m_minPos;
    std::shared_ptr<Data::Tree::Float64Param> m_maxPos;
    std::shared_ptr<Data::Tree::Float64Param> m_tempMin;
    std::shared_ptr<Data::Tree::Float64Param> m_tempMax;
    std::shared_ptr<Data::Tree::Float64Param> m_tempHyst;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_inletTemp;
    std::optional<double> m_rawControlValvePos;
};

} // namespace Regl
