// What storing a digital-signal twin pump costs on a file on disk, and how many transactions its
// operating data cause. Run by hand:
//   cmake --build build --target bench_twinpumpstore && build/tests/bench_twinpumpstore
#include "PumpRig.h"

#include "env/act/pump/DigitalSignalTwinPump.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <vector>

using Env::Act::Pump::DigitalSignalTwinPump;

namespace {

// Every store or reset of a pump is one transaction with one UPDATE of its `pumps` row.
const QString countTransactions = QStringLiteral(
    "CREATE TABLE bench_transactions (n INTEGER NOT NULL);\n"
    "INSERT INTO bench_transactions VALUES (0);\n"
    "CREATE TRIGGER bench_count AFTER UPDATE ON pumps BEGIN UPDATE bench_transactions SET n = n + 1; "
    "END;\n");

} // namespace

class BenchTwinPumpStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<PumpRig> m_rig;
    std::unique_ptr<DigitalSignalTwinPump> m_twinPump;

    int transactions() const
    {
        return m_rig->eternalLog().value(QStringLiteral("SELECT n FROM bench_transactions")).toInt();
    }
    void run(int pump, bool running)
    {
        m_rig->setRunning(0, pump, running);
        PumpRig::settle();
    }
    // Transactions per change of the given head's run input.
    double perToggle(int pump, int toggles)
    {
        const int before = transactions();
        for (int i = 0; i < toggles; ++i)
            run(pump, i % 2 == 0);
        return double(transactions() - before) / toggles;
    }

private slots:
    void init()
    {
        m_rig = std::make_unique<PumpRig>();
        QVERIFY(m_rig->isValid());
        QVERIFY(m_rig->wireRunInput(0, 0));
        QVERIFY(m_rig->wireRunInput(0, 1));
        m_rig->setRunning(0, 0, true);
        m_twinPump = std::make_unique<DigitalSignalTwinPump>(m_rig->twinPumpNode(0),
            m_rig->eventManager(), m_rig->eternalLog().connection());
        PumpRig::settle();
    }

    void cleanup()
    {
        m_twinPump.reset();
        m_rig.reset();
    }

    void storeTime()
    {
        std::vector<double> times;
        QElapsedTimer timer;
        for (int i = 0; i < 200; ++i) {
            timer.start();
            m_twinPump->storeOperatingData();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(times.begin(), times.end());
        qInfo("storeOperatingData (3 transactions): median %.2f ms, 90th percentile %.2f ms, "
              "max %.2f ms; median %.1f %% of the 100 ms tick",
            times[times.size() / 2], times[times.size() * 9 / 10], times.back(),
            times[times.size() / 2]);
    }

    void transactionCounts()
    {
        QVERIFY(m_rig->eternalLog().exec(countTransactions));
        // Head 1 flickers while head 0 runs on: only the head's own syncs.
        const double withPartner = perToggle(1, 200);
        // Head 0 stops; head 1 alone flickers, so the pair starts and stops with it.
        run(0, false);
        const double alone = perToggle(1, 200);
        // A changeover: head 1 takes over from head 0, then hands back.
        run(1, false);
        run(0, true);
        const int before = transactions();
        run(1, true);
        run(0, false);
        const int changeover = transactions() - before;
        qInfo("transactions per input change: %.1f beside a running head, %.1f alone; "
              "%d per changeover", withPartner, alone, changeover);
        qInfo("per hour, flickering each second: %.0f beside a running head, %.0f alone "
              "(plus the periodic syncs)", 3600 * withPartner, 3600 * alone);
    }
};

QTEST_GUILESS_MAIN(BenchTwinPumpStore)
#include "bench_twinpumpstore.moc"
