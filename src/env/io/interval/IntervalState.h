#pragma once

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class Node;
}

namespace Env::Io {

// Classifies the present value of one analog input against an upper and a lower threshold with a
// hysteresis. It keeps no alarm state of its own: the input's signal monitor asks the predicates
// that fit its chart state whenever stateChanged() tells it that an input of the classification
// has changed. Every predicate is false while the value is unknown.
class IntervalState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit IntervalState(std::shared_ptr<Data::Tree::Node> node);
    ~IntervalState() override;

    virtual bool isAboveInterval() const = 0;
    virtual bool isBelowInterval() const = 0;
    virtual bool isAtOrBelowMax() const = 0;
    virtual bool isAtOrAboveMin() const = 0;
    virtual bool isAtOrBelowMaxMinusHyst() const = 0;
    virtual bool isAtOrAboveMinPlusHyst() const = 0;
    // The event classes (Data::Evt::EventClass::Id) of the high and the low signal event.
    virtual int highEventId() const = 0;
    virtual int lowEventId() const = 0;

signals:
    void stateChanged();
};

} // namespace Env::Io
