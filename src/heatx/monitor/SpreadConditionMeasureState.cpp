/*
 * Decides whether a spread's monitoring is suspended by comparing plant values with limits. The
 * constructor resolves each term to a pair of data points, and calcCondiDisableActive() reads
 * their current contents on each call, so no reading is cached here.
 */
#include "heatx/monitor/SpreadConditionMeasureState.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "heatx/monitor/MeasureMonitor.h"

#include <algorithm>

namespace HeatX::Monitor {

namespace {

using Term = SpreadConditionMeasureState::Term;

// Empty when the point is missing or has no content; otherwise the number is converted to metric,
// so that value and limit compare in the same unit.
std::optional<double> spreadConditionReading(const Data::Tree::Float64DataPoint *point, Term::Reading reading)
{
    if (!point || !point->content())
        return std::nullopt;
    const auto &units = reading == Term::Reading::Degrees ? Env::Sen::QuantityUnits::temperature()
                                                          : Env::Sen::QuantityUnits::percent();
    return units.toMetric(*point->content(), point->unitTypeId());
}

} // namespace

SpreadConditionMeasureState::SpreadConditionMeasureState(std::shared_ptr<Data::Tree::Node> node,
    Data::Evt::EventManager *context, const Row &row, const Terms &terms)
    : SpreadMeasureState(std::move(node), context, row)
{
    const auto ownNode = inputNode(nullptr, nullptr);
    for (const Term &term : terms) {
        // Keeps a pointer to the caller's term and no copy, so the list passed to the constructor
        // must outlive this state and stay unchanged.
        Input input { &term, nullptr, nullptr };
        if (ownNode)
            input.limit = ownNode->dataPoint<Data::Tree::Float64Param>(term.limit);
        if (const auto valueNode = inputNode(term.coilPath, term.unitPath))
            input.value = valueNode->dataPoint<Data::Tree::Float64ProcessData>(term.value);
        m_inputs.push_back(std::move(input));
    }
    // Last, once m_inputs is complete; virtual calls made from here reach this class's overrides,
    // which they would not from the base constructor.
    startMonitoring();
}

SpreadConditionMeasureState::~SpreadConditionMeasureState() = default;

bool SpreadConditionMeasureState::calcCondiDisableActive() const
{
    return std::any_of(m_inputs.begin(), m_inputs.end(), &SpreadConditionMeasureState::holds);
}

// The parameters first, then the plant's values; each input once.
void SpreadConditionMeasureState::connectCondiDisableInputs()
{
    for (const Input &input : m_inputs)
        connectInput(input.limit);
    for (const Input &input : m_inputs)
        connectInput(input.value);
}

// With Below and a limit of 10, a value of 9 holds and 10 does not. With emptyIsLowest an empty
// value holds too, but two empty sides are equal and never hold.
bool SpreadConditionMeasureState::holds(const Input &input)
{
    const Term &term = *input.term;
    const std::optional<double> value = spreadConditionReading(input.value.get(), term.reading);
    const std::optional<double> limit = spreadConditionReading(input.limit.get(), term.reading);
    if (!term.emptyIsLowest && (!value || !limit))
        return false;
    // std::optional orders an empty value below every valid one.
    return term.holds == Term::Holds::Below ? value < limit : value > limit;
}

} // namespace HeatX::Monitor
