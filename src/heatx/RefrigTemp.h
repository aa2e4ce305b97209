#pragma once

#include "heatx/RefrigTempConverter.h"
#include "heatx/Temp.h"

#include <QMetaObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64ProcessData;
}

namespace HeatX {

// The refrigerant saturation temperature of a condenser coil, bound to the coil's RefrigTemp
// node: follows the coil's type, refrigerant and refrigerant pressure and writes the condensing
// temperature, in °C or °F as its value asks. A dry cooler, an unknown refrigerant or a pressure
// outside the refrigerant's range gives an empty value.
class RefrigTemp : public Temp
{
    Q_OBJECT

public:
    // node: the RefrigTemp child of a coil; the coil is its parent.
    explicit RefrigTemp(const std::shared_ptr<Data::Tree::Node> &node);
    ~RefrigTemp() override;

private slots:
    void setHeatExchanger(const std::optional<int> &newContent, const std::optional<int> &oldContent = std::nullopt);
    void setRefrigerant(const std::optional<int> &newContent, const std::optional<int> &oldContent = std::nullopt);
    void setPressSrcNodePressValue(const std::optional<double> &newContent,
        const std::optional<double> &oldContent = std::nullopt);

private:
    void selectConverter();
    void writeOutput(const std::optional<double> &celsius);

    int m_heatExchanger;
    int m_refrigerant;
    QMetaObject::Connection m_pressConnection;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_output;
    // Kept so that a new selection converts the present pressure at once, and for its unit.
    std::shared_ptr<Data::Tree::Float64ProcessData> m_pressValue;
    std::optional<RefrigTempConverter> m_converter;
};

} // namespace HeatX
