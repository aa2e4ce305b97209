#pragma once

#include "heatx/monitor/SpreadMeasureState.h"

#include <vector>

namespace Data::Tree {
class Float64Param;
class Float64ProcessData;
} // namespace Data::Tree

namespace HeatX::Monitor {

// A spread measure state that suspends its monitoring while a value of the plant lies beyond a
// limit of the state's own node (the ambient too cold, the fans too slow, a valve open too far).
// The terms are evaluated in order; the first that holds disables, none holding enables.
class SpreadConditionMeasureState : public SpreadMeasureState
{
    Q_OBJECT

public:
    struct Term
    {
        // A temperature is taken in DegC or DegF, a percentage only in Percent; anything else,
        // like an empty or non-finite content, counts as empty.
        enum class Reading { Degrees, Percent };
        // Whether the value's being below or above the limit holds (strictly).
        enum class Holds { Below, Above };

        Data::Tree::ParamClass::Id limit; // on the state's own node
        Data::Tree::ParamClass::Id value;
        const Data::Tree::PurePath &(*coilPath)(int);
        const Data::Tree::PurePath &(*unitPath)();
        Reading reading;
        Holds holds;
        // An empty value counts as lower than every valid one (so an empty value is below a set
        // limit, a set value above an empty limit); otherwise the term needs both.
        bool emptyIsLowest;
    };
    using Terms = std::vector<Term>;

    ~SpreadConditionMeasureState() override;

protected:
    SpreadConditionMeasureState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *context,
        const Row &row, const Terms &terms);

    bool calcCondiDisableActive() const override;
    void connectCondiDisableInputs() override;

private:
    struct Input
    {
        const Term *term;
        std::shared_ptr<Data::Tree::Float64Param> limit;
        std::shared_ptr<Data::Tree::Float64ProcessData> value;
    };

    static bool holds(const Input &input);

    std::vector<Input> m_inputs;
};

} // namespace HeatX::Monitor
