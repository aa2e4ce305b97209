#pragma once

#include "data/evt/EventClass.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace HeatX::Monitor {

// What a measure monitor asks about its value: eight yes/no questions about the value against the
// interval and its hysteresis, and the three event classes it raises. Every change of an input of
// the classification is announced by stateChanged(), after which the monitor asks again. The
// monitor that owns the state deletes it.
class MonitorState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    explicit MonitorState(std::shared_ptr<Data::Tree::Node> node);
    ~MonitorState() override;

    virtual bool isAboveInterval() const = 0;
    virtual bool isBelowInterval() const = 0;
    virtual bool isAtOrBelowMax() const = 0;
    virtual bool isAtOrAboveMin() const = 0;
    virtual bool isAtOrBelowMaxMinusHyst() const = 0;
    virtual bool isAtOrAboveMinPlusHyst() const = 0;
    virtual bool isValueInvalid() const = 0;
    virtual bool isValueValid() const = 0;
    virtual Data::Evt::EventClass::Id highEventId() const = 0;
    virtual Data::Evt::EventClass::Id lowEventId() const = 0;
    virtual Data::Evt::EventClass::Id unavailableEventId() const = 0;

signals:
    void stateChanged();
};

} // namespace HeatX::Monitor
