#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/link/LinkedFloat64Content.h"
#include "env/sen/Sensor.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Tree {
class BoolParam;
class Float64Param;
class Float64ProcessData;
} // namespace Data::Tree

namespace Env::Sen {

class QuantityUnits;

// Maps the normalised signal (0 to 1) of the analog input that AnalogInputSrc selects linearly
// onto the range between the kind's minimum and maximum parameters and writes the result, in the
// unit that the output currently shows, to the kind's output. Computes in metric units. The
// output is empty whenever the signal, a bound or a unit does not allow a value.
class ScaledSensor : public Sensor
{
    Q_OBJECT

public:
    ~ScaledSensor() override;

public slots:
    // Recomputes and writes the output.
    void updateOutputValue();

protected:
    // Gets the five data points on node and follows the bounds, the inversion and the source.
    // Computes nothing: the creator calls updateOutputValue once.
    ScaledSensor(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id maxClass,
        Data::Tree::ParamClass::Id minClass, Data::Tree::ParamClass::Id outputClass);

    // The kind's computation.
    virtual void scale() = 0;
    // The computation shared by the kinds, in the units of the kind's quantity.
    void scaleIn(const QuantityUnits &units);

private:
    std::optional<double> boundIn(const std::shared_ptr<Data::Tree::Float64Param> &bound,
        const QuantityUnits &units) const;
    std::optional<double> signal() const;

    std::shared_ptr<Data::Tree::Float64Param> m_max;
    std::shared_ptr<Data::Tree::Float64Param> m_min;
    std::shared_ptr<Data::Tree::BoolParam> m_invert;
    Data::Tree::LinkedFloat64Content m_source;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_output;
};

} // namespace Env::Sen
