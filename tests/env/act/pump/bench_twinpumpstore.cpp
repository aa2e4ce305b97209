// What storing a digital-signal twin pump costs on a file on disk, and how many pump rows its
// operating data cause. Run by hand:
//   cmake --build build --target bench_twinpumpstore && build/tests/bench_twinpumpstore [flicker seconds]
#include "PumpRig.h"

#include "data/SqliteConnection.h"
#include "env/act/pump/DigitalSignalTwinPump.h"

#include <QElapsedTimer>
#include <QTest>

#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <vector>

using Env::Act::Pump::DigitalSignalTwinPump;

namespace {

// Seconds of the flickering inputs; the first argument of the benchmark, if given.
int flickerSeconds = 60;

// Every store or reset of a pump is one UPDATE of its `pumps` row; the stores of a second share
// one transaction.
const QString countStoredRows
    = QStringLiteral("CREATE TABLE bench_stored_rows (n INTEGER NOT NULL);\n"
                     "INSERT INTO bench_stored_rows VALUES (0);\n"
                     "CREATE TRIGGER bench_count AFTER UPDATE ON pumps BEGIN UPDATE bench_stored_rows SET n = n + 1; "
                     "END;\n");

} // namespace

class BenchTwinPumpStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<PumpRig> m_rig;
    std::unique_ptr<DigitalSignalTwinPump> m_twinPump;

    int storedRows() const
    {
        m_rig->eternalLog().connection()->finishQueuedWrites();
        return m_rig->eternalLog().value(QStringLiteral("SELECT n FROM bench_stored_rows")).toInt();
    }
    void run(int pump, bool running)
    {
        m_rig->setRunning(0, pump, running);
        PumpRig::settle();
    }
    // Pump rows stored per change of the given head's run input.
    double perToggle(int pump, int toggles)
    {
        const int before = storedRows();
        for (int i = 0; i < toggles; ++i)
            run(pump, i % 2 == 0);
        return double(storedRows() - before) / toggles;
    }

private slots:
    void init()
    {
        m_rig = std::make_unique<PumpRig>();
        QVERIFY(m_rig->isValid());
        QVERIFY(m_rig->wireRunInput(0, 0));
        QVERIFY(m_rig->wireRunInput(0, 1));
        QVERIFY(m_rig->wireRunInput(1, 0));
        QVERIFY(m_rig->wireRunInput(1, 1));
        m_rig->setRunning(0, 0, true);
        m_twinPump = std::make_unique<DigitalSignalTwinPump>(m_rig->twinPumpNode(0), m_rig->eventManager(),
            m_rig->eternalLog().connection());
        PumpRig::settle();
    }

    void cleanup()
    {
        m_twinPump.reset();
        m_rig.reset();
    }

    // The store as the step pays it (queued) and as it cost when the step waited for the commit.
    void storeTime()
    {
        std::vector<double> queued;
        std::vector<double> committed;
        QElapsedTimer timer;
        for (int i = 0; i < 200; ++i) {
            timer.start();
            m_twinPump->storeOperatingData();
            queued.push_back(double(timer.nsecsElapsed()) / 1e6);
            m_rig->eternalLog().connection()->finishQueuedWrites();
            committed.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        for (auto *times : { &queued, &committed }) {
            std::sort(times->begin(), times->end());
            qInfo("storeOperatingData, %s: median %.3f ms, 90th percentile %.3f ms, max %.3f ms",
                times == &queued ? "queued" : "until committed", (*times)[times->size() / 2],
                (*times)[times->size() * 9 / 10], times->back());
        }
    }

    void storedRowCounts()
    {
        QVERIFY(m_rig->eternalLog().exec(countStoredRows));
        // Head 1 flickers while head 0 runs on: only the head's own syncs.
        const double withPartner = perToggle(1, 200);
        // Head 0 stops; head 1 alone flickers, so the pair starts and stops with it.
        run(0, false);
        const double alone = perToggle(1, 200);
        // A changeover: head 1 takes over from head 0, then hands back.
        run(1, false);
        run(0, true);
        const int before = storedRows();
        run(1, true);
        run(0, false);
        const int changeover = storedRows() - before;
        qInfo("pump rows stored per input change: %.1f beside a running head, %.1f alone; "
              "%d per changeover",
            withPartner, alone, changeover);
        qInfo("per hour, flickering each second: %.0f rows beside a running head, %.0f alone "
              "(plus the periodic syncs), in at most 3600 transactions",
            3600 * withPartner, 3600 * alone);
    }

    // Steps of 100 ms as the server's: each step sets the run inputs and lets every queued event
    // run. Head 1 of coil 0 (beside its running partner) and head 0 of coil 1 (alone) change their
    // input every second. For comparison in the same run, the step may wait for the commit of what
    // it stored, as the store did when it committed in the step.
    void flickeringInputs_data()
    {
        QTest::addColumn<bool>("waitForCommit");
        QTest::newRow("commit waited for in the step") << true;
        QTest::newRow("commit off the step") << false;
    }

    void flickeringInputs()
    {
        QFETCH(bool, waitForCommit);
        DigitalSignalTwinPump secondTwinPump(m_rig->twinPumpNode(1), m_rig->eventManager(),
            m_rig->eternalLog().connection());
        PumpRig::settle();
        std::vector<double> steps;
        QElapsedTimer clock;
        clock.start();
        QElapsedTimer step;
        for (int i = 0; i < flickerSeconds * 10; ++i) {
            step.start();
            if (i % 10 == 0) {
                const bool running = i % 20 == 0;
                m_rig->setRunning(0, 1, running);
                m_rig->setRunning(1, 0, running);
            }
            PumpRig::settle();
            if (waitForCommit)
                m_rig->eternalLog().connection()->finishQueuedWrites();
            steps.push_back(double(step.nsecsElapsed()) / 1e6);
            const qint64 next = qint64(i + 1) * 100;
            if (clock.elapsed() < next)
                QThread::msleep(std::uint32_t(next - clock.elapsed()));
        }
        std::vector<double> sorted = steps;
        std::sort(sorted.begin(), sorted.end());
        double longestChange = 0;
        for (std::size_t i = 0; i < steps.size(); i += 10)
            longestChange = std::max(longestChange, steps[i]);
        const auto over10ms = std::count_if(steps.begin(), steps.end(), [](double ms) { return ms > 10; });
        qInfo("%d steps, inputs changing every second: median %.3f ms, 99th percentile %.3f ms, "
              "longest step %.3f ms (longest with a change %.3f ms), %d steps over 10 ms",
            int(steps.size()), sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100], sorted.back(),
            longestChange, int(over10ms));
    }
};

int main(int argc, char **argv)
{
    // The first argument, when a number, is the flicker time; QtTest gets the rest.
    if (argc > 1 && std::atoi(argv[1]) > 0) {
        flickerSeconds = std::atoi(argv[1]);
        --argc;
        ++argv;
        argv[0] = argv[-1];
    }
    QCoreApplication app(argc, argv);
    BenchTwinPumpStore bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_twinpumpstore.moc"
