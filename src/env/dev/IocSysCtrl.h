#pragma once

#include <QObject>

#include <memory>

namespace Data::Evt {
class EventManager;
}
namespace Data::System {
class SystemResetEvent;
}
namespace Data::Tree {
class Node;
}

namespace Env::Dev {

class IocRegions;

// Decodes the reset status word of the system control region (holding register 5) and owns the
// record of why the unit was last reset. The record takes the first status seen after the start
// and acknowledges it; the acknowledged (cleared) word is then written back to the controller.
//
// Status word: bits 0-3 reset event code, bits 4-6 boot mode, bit 7 set when the word carries a
// status; bits 8-15 are not interpreted.
class IocSysCtrl : public QObject
{
    Q_OBJECT

public:
    // The reset record is built on Server/System/SystemResetEvent, resolved from the Ioc node.
    IocSysCtrl(const std::shared_ptr<Data::Tree::Node> &node, IocRegions *regions,
        Data::Evt::EventManager *eventManager);
    ~IocSysCtrl() override;

    bool resetStatusValid() const { return m_statusValid; }
    // -1 while no valid status is known.
    int resetEvent() const { return m_resetEventCode; }
    int bootMode() const { return m_bootMode; }

    // Clears the status and writes the cleared word back; called by the reset record once it
    // has recorded the reset.
    void acknowledgeResetStatus();
    // Encodes the fields into the status register and marks the region for the update pass.
    void writeResetStatus();

public slots:
    void updateSysCtrl();

signals:
    // After every decoding of the system control region.
    void regionRefreshed();

private:
    IocRegions *m_regions;
    std::unique_ptr<Data::System::SystemResetEvent> m_resetEventRecord;
    int m_resetEventCode = -1;
    int m_bootMode = -1;
    bool m_statusValid = false;
};

} // namespace Env::Dev
