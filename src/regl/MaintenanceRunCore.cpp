/*
 * Keeps two request flags and a running flag. A request setter stores the new value before it
 * emits, so a receiver reads the new state, and setting the same value again emits nothing. The
 * running flag changes without a signal and has to be read through isRunning().
 */
#include "regl/MaintenanceRunCore.h"

namespace Regl {

MaintenanceRunCore::MaintenanceRunCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
{
}

MaintenanceRunCore::~MaintenanceRunCore() = default;

void MaintenanceRunCore::setStartRequest(bool request)
{
    if (m_startRequest == request)
        return;
    m_startRequest = request;
    emit startRequestChanged();
}

void MaintenanceRunCore::setStopRequest(bool request)
{
    if (m_stopRequest == request)
        return;
    m_stopRequest = request;
    emit stopRequestChanged();
}

void MaintenanceRunCore::startRunning()
{
    m_running = true;
}

void MaintenanceRunCore::stopRunning()
{
    m_running = false;
}

} // namespace Regl
