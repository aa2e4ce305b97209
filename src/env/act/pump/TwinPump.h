#pragma once

#include "env/act/pump/Pump.h"

#include <QString>

namespace Data::Tree {
class StringProcessData;
}

namespace Env::Act::Pump {

// The pump system of one coil, bound to the coil's node under the pump monitor. Besides the
// values of every pump it publishes pressure, flow, temperature, power, energy and identity.
class TwinPump : public Pump
{
    Q_OBJECT

public:
    explicit TwinPump(std::shared_ptr<Data::Tree::Node> node);
    ~TwinPump() override;

    void setPressure(const std::optional<double> &bar);
    void setPressureSp(const std::optional<double> &bar);
    void setVolumeFlow(const std::optional<double> &cubicMetresPerHour);
    void setMediumTemp(const std::optional<double> &degC);
    void setPower(const std::optional<double> &watt);
    void setEnergy(const std::optional<qint64> &kilowattHours);
    void setSerialNumber(const std::optional<QString> &text);
    void setProductName(const std::optional<QString> &text);
    void setProductNumber(const std::optional<QString> &text);

    int coilIndex() const;

public slots:
    virtual void connectDevice() = 0;
    virtual void disconnectDevice() = 0;
    // resetOperatingData() of the head with that number.
    virtual void resetPumpHeadOperatingData(int pumpIndex) = 0;

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_pressure;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_pressureSp;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_volumeFlow;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_mediumTemp;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_power;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_energy;
    std::shared_ptr<Data::Tree::StringProcessData> m_serialNumber;
    std::shared_ptr<Data::Tree::StringProcessData> m_productName;
    std::shared_ptr<Data::Tree::StringProcessData> m_productNumber;
};

} // namespace Env::Act::Pump
