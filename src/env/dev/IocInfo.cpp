/*
 * Waits for the first read of the meta information region, turns its three registers into a
 * version string and stores that in the node's data point. The region's InputUpdated signal drives
 * it, and the slot cuts its own connection after the first run.
 */
#include "env/dev/IocInfo.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/StringProcessData.h"
#include "env/dev/IocRegions.h"
#include "util/Logging.h"
#include "util/SemVer.h"

namespace Env::Dev {

IocInfo::IocInfo(const std::shared_ptr<Data::Tree::Node> &node, IocRegions *regions)
    : m_regions(regions)
{
    if (node) {
        m_softwareVersion = node->dataPoint<Data::Tree::StringProcessData>(Data::Tree::ParamClass::IocSoftwareVersion);
    }
    // The handle is kept so that exactly this connection can be cut later.
    m_regionConnection
        = connect(m_regions->metaInformation(), &IocRegion::InputUpdated, this, &IocInfo::updateSoftwareVersion);
}

IocInfo::~IocInfo() = default;

void IocInfo::updateSoftwareVersion()
{
    IocRegion *region = m_regions->metaInformation();
    if (region->dataUnit().valueCount() >= 3) {
        // Read once per process: the controller's firmware does not change while it runs.
        region->timer().setState(Util::Timer<std::chrono::milliseconds>::Idle);
        const Util::SemVer version(region->value(0), region->value(1), region->value(2));
        // Without a node there is no data point, yet the region's timer has still been set idle
        // above.
        if (m_softwareVersion) {
            m_softwareVersion->setContent(version.asString());
            qCInfo(logCategoryEnvDevIoController)
                << "Software version is:" << m_softwareVersion->content().value_or(QString());
        }
    }
    disconnect(m_regionConnection);
}

} // namespace Env::Dev
