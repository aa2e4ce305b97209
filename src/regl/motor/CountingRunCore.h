#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QLoggingCategory;

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class Int64ProcessData;
class Node;
} // namespace Data::Tree

namespace Util {
class Disconnector;
class ParamTimer;
} // namespace Util

namespace Regl {

class CountingRunSc;
class SwitchCore;

// A periodic special run of the fans, as the side that decides when it is due. An interval timer
// counts the fans' time towards the next run while the chart counts, a duration timer measures
// the run. startRequest rises once the interval is over and the run is enabled, stopRequest once
// the duration is over or the run is no longer enabled; a start contact asks for a run and holds
// it. The owner decides with conditions of its own and tells the core when its run begins and
// ends. An interval or duration without a value in a time unit never expires.
class CountingRunCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool startRequest READ startRequest NOTIFY startRequestChanged)
    Q_PROPERTY(bool stopRequest READ stopRequest NOTIFY stopRequestChanged)

public:
    ~CountingRunCore() override;

    bool startRequest() const { return m_startRequest; }
    bool stopRequest() const { return m_stopRequest; }
    // The owner's run has begun or ended.
    void startRunning();
    void stopRunning();
    bool isRunning() const;

    void updateStartRequest();
    void updateStopRequest();

signals:
    void startRequestChanged();
    void stopRequestChanged();

public slots:
    void onFanActiveChanged();
    void onWaitingChanged(bool active);
    void onCountingChanged(bool active);
    void onRunningChanged(bool active);
    void onIntervalRemainingTick();
    void onReglAlarmChanged();
    void onStartSignalActiveChanged();

protected:
    // Operating time adds up over the fans' pauses and is cleared only by a run that lasted its
    // duration; standstill counts only while uninterrupted.
    enum class Counted {
        OperatingTime,
        Standstill,
    };
    // The parameter classes on the own node, and the start contact's child node.
    struct Classes
    {
        Data::Tree::ParamClass::Id interval;
        Data::Tree::ParamClass::Id duration;
        Data::Tree::NodeClass::Id startSwitch;
        Data::Tree::ParamClass::Id featureOn;
        Data::Tree::ParamClass::Id runActive;
        Data::Tree::ParamClass::Id intervalRemaining;
    };
    using Category = const QLoggingCategory &(*)();

    // fanNode: the node whose FanActive tells whether the counted fans turn.
    CountingRunCore(std::shared_ptr<Data::Tree::Node> node, Counted counted, const Classes &classes,
        const std::shared_ptr<Data::Tree::Node> &fanNode, Category category);

    // The derived core's constructor calls these in turn: the connections shared by both runs, with
    // its own slot for the feature switch, then its own connections (keep), then startChart.
    void connectInputs(const std::function<void()> &onFeatureOnChanged);
    void keep(QMetaObject::Connection connection);
    // Connects the chart's states, starts it and publishes the outputs.
    void startChart();
    // Cuts every connection to this core, before a derived core's own members go.
    void disconnectInputs();

    // Recomputes both requests, start first.
    void updateRequests();
    // Further conditions that enable the run, on top of the feature switch and the motor alarm.
    virtual bool ownConditionsHold() const;
    const std::shared_ptr<Data::Tree::BoolParam> &featureOn() const { return m_featureOn; }

private:
    bool isEnabled() const;
    bool startSignal() const;
    void setStartRequest(bool request);
    void setStopRequest(bool request);
    bool setRequest(bool &request, bool value, const char *name);
    void updateCountingEvents();
    void updateIntervalRemaining();
    void updateRunActive(bool running);

    const Counted m_counted;
    const Category m_category;
    std::unique_ptr<Util::ParamTimer> m_intervalTimer;
    std::unique_ptr<Util::ParamTimer> m_durationTimer;
    std::unique_ptr<CountingRunSc> m_chart;
    std::unique_ptr<SwitchCore> m_startSwitch;
    std::shared_ptr<Data::Tree::BoolParam> m_featureOn;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fanActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_motorAlarm;
    std::shared_ptr<Data::Tree::BoolProcessData> m_runActive;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_intervalRemaining;
    bool m_startRequest = false;
    bool m_stopRequest = false;
    std::vector<std::unique_ptr<Util::Disconnector>> m_connections;
};

} // namespace Regl
