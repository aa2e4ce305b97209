#pragma once

#include "data/tree/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Regl {

// The maintenance run of one fan group as its fan group core sees it: when a run should start or
// stop, and the core's word that a run has begun or ended. The requests are set from outside;
// the core only records what the fan group tells it.
class MaintenanceRunCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(bool startRequest READ startRequest WRITE setStartRequest NOTIFY startRequestChanged)
    Q_PROPERTY(bool stopRequest READ stopRequest WRITE setStopRequest NOTIFY stopRequestChanged)

public:
    // The group's ForFanGroup node below MaintenanceRun.
    explicit MaintenanceRunCore(std::shared_ptr<Data::Tree::Node> node);
    ~MaintenanceRunCore() override;

    bool startRequest() const { return m_startRequest; }
    bool stopRequest() const { return m_stopRequest; }
    void setStartRequest(bool request);
    void setStopRequest(bool request);

    // The fan group's maintenance run has begun or ended.
    void startRunning();
    void stopRunning();
    bool isRunning() const { return m_running; }

signals:
    void startRequestChanged();
    void stopRequestChanged();

private:
    bool m_startRequest = false;
    bool m_stopRequest = false;
    bool m_running = false;
};

} // namespace Regl
