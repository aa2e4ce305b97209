#pragma once

#include "PumpRig.h"
#include "env/act/pump/Magna3TwinPump.h"
#include "support/SimulatedCimModule.h"
#include "support/TestModbusGateway.h"

#include <QList>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

// A MAGNA3 twin pump of one coil on the unit tree, reached through a test gateway whose device
// is the simulated interface module. Every request is seen on its way: the pump's register reads
// and the GENIpro requests are logged as entries ("04 29x3", "TpMode") with the time of
// Util::Clock, and a hook may step in before an answer goes back.
class Magna3Rig
{
public:
    struct Entry
    {
        qint64 clockMs;
        QString text;
    };
    // Called with the entry (or, for the tunnel's own steps, the request in short as
    // SimulatedCimModule::describe gives it) and the module's answer; returns the answer to send.
    using Hook = std::function<QByteArray(const QString &request, const QByteArray &response)>;

    explicit Magna3Rig(const TestSupport::UnitTree::Prepare &prepare = {}, int coil = 0);
    ~Magna3Rig();

    bool isValid() const { return m_rig.isValid(); }
    PumpRig &rig() { return m_rig; }
    TestSupport::SimulatedCimModule &module() { return m_module; }
    TestSupport::TestModbusGateway &gateway() { return m_gateway; }
    Env::Act::Pump::Magna3TwinPump *pump() const { return m_pump.get(); }
    int coil() const { return m_coil; }

    // A new pump on the coil, its pauses shortened.
    void makePump();
    void destroyPump() { m_pump.reset(); }

    QList<Entry> entries() const { return m_entries; }
    QStringList texts(int from = 0) const;
    QSet<int> serverAddresses() const { return m_addresses; }
    // Holding registers written, as (first, last) address.
    QList<QPair<int, int>> writes() const { return m_writes; }

    void setHook(Hook hook) { m_hook = std::move(hook); }
    // Util::Clock moves by this much before each request is answered.
    void setClockStepPerRequest(std::chrono::milliseconds step) { m_step = step; }

    // Runs the event loop until the condition holds; unlike QTest::qWaitFor it does not sleep
    // between passes, so that a chain of queued steps runs at once.
    static bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 10000);
    // Waits until the entry has been seen after the first `from` entries; its index, or -1.
    int waitForEntry(const QString &text, int from = 0, int timeoutMs = 10000) const;
    // Connects and waits until the full first read has been evaluated.
    bool connectPump();

    // A point of the twin pump (pump -1) or of a head, as a plain variant.
    QVariant shown(int pump, Data::Tree::ParamClass::Id id) const;
    std::shared_ptr<Data::Tree::Node> pumpNode(int pump) const;

    static constexpr std::chrono::milliseconds pause { 20 };

private:
    QByteArray serve(quint8 serverAddress, const QByteArray &pdu);
    QString geniProRequestName(const QByteArray &apdus) const;

    PumpRig m_rig;
    int m_coil;
    TestSupport::SimulatedCimModule m_module;
    TestSupport::TestModbusGateway m_gateway;
    std::unique_ptr<Env::Act::Pump::Magna3TwinPump> m_pump;
    QList<Entry> m_entries;
    QSet<int> m_addresses;
    QList<QPair<int, int>> m_writes;
    Hook m_hook;
    std::chrono::milliseconds m_step { 0 };
};
