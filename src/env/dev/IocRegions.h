#pragma once

#include "env/dev/IocRegion.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Env::Dev {

// The twelve register regions of the on-board I/O controller, built once and owned here. The
// handlers reach their regions by role; the scheduler walks the list in its fixed order.
class IocRegions : public QObject
{
    Q_OBJECT

public:
    static constexpr int regionCount = 12;

    IocRegions();
    ~IocRegions() override;

    // The scheduler's list, in list order.
    const std::vector<IocRegion *> &list() const { return m_list; }

    // By role.
    IocRegion *eventDiKeyboard() const { return m_list[0]; }
    IocRegion *led() const { return m_list[1]; }
    IocRegion *analogInputValues() const { return m_list[2]; }
    IocRegion *eventAckDo() const { return m_list[3]; }
    IocRegion *analogOutputs() const { return m_list[4]; }
    IocRegion *systemControl() const { return m_list[5]; }
    IocRegion *digInputCtrl() const { return m_list[6]; }
    IocRegion *digInputThresholdLevel() const { return m_list[7]; }
    IocRegion *analogInputOperationControl() const { return m_list[8]; }
    IocRegion *metaInformation() const { return m_list[9]; }
    IocRegion *digitalInputImpulseCounter() const { return m_list[10]; }
    IocRegion *digitalInputImpulseFrequency() const { return m_list[11]; }

private:
    std::vector<IocRegion *> m_list;
};

} // namespace Env::Dev
