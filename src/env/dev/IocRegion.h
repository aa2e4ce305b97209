#pragma once

#include "util/Timer.h"

#include <QModbusDataUnit>
#include <QObject>
#include <QString>

namespace Env::Dev {

// One register region of the on-board I/O controller: a register type, start and count with the
// program's copy of its registers, a period with its timer, and the two flags that tell the
// scheduler the region is due (refresh: read, or write for outputs; update: the event poll, or a
// write the program asked for). The data unit's values are the only register store; the region
// handlers read and write them in place.
class IocRegion : public QObject
{
    Q_OBJECT

public:
    enum Kind {
        Input = 0,
        EventInput = 1,
        Output = 2,
        InputOutput = 3,
    };
    Q_ENUM(Kind)

    // Input registers read this until their first successful read.
    static constexpr quint16 presetValue = 0xAA55;

    IocRegion(Kind kind, const QString &name, const QModbusDataUnit &dataUnit, int periodMs);
    ~IocRegion() override;

    Kind kind() const { return m_kind; }
    // Every kind but Output is read from the controller.
    bool isRead() const { return m_kind != Output; }
    const QString &name() const { return m_name; }
    int period() const { return m_periodMs; }

    QModbusDataUnit &dataUnit() { return m_dataUnit; }
    const QModbusDataUnit &dataUnit() const { return m_dataUnit; }
    // The register at a position within the region; 0 for a position it does not hold.
    quint16 value(int index) const;
    // Stores a register the region holds; true when its value changed. The caller marks the
    // region for the update pass (setUpdatePending) when it wants the change written.
    bool setValue(int index, quint16 value);

    Util::Timer<std::chrono::milliseconds> &timer() { return m_timer; }
    const Util::Timer<std::chrono::milliseconds> &timer() const { return m_timer; }

    bool refreshPending() const { return m_refreshPending; }
    void setRefreshPending(bool pending) { m_refreshPending = pending; }
    bool updatePending() const { return m_updatePending; }
    void setUpdatePending(bool pending) { m_updatePending = pending; }

signals:
    // A successful read has been copied into the registers.
    void InputUpdated();
    // The link to the controller is lost: the registers hold the last values read, which no
    // longer tell the present state. The next InputUpdated makes them valid again.
    void InputInvalidated();

private:
    Kind m_kind;
    QString m_name;
    QModbusDataUnit m_dataUnit;
    int m_periodMs;
    Util::Timer<std::chrono::milliseconds> m_timer;
    bool m_refreshPending = false;
    bool m_updatePending = false;
};

} // namespace Env::Dev
