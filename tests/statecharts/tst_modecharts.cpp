/*
 * Checks the charts for motor management, counting run and fan group with tables of events, final
 * active states and expected logs. Each data method fills its rows through addRow, and the method
 * of the same name runs them with ChartTable::checkRow for one chart type. Many rows send an event
 * that the current state does not take and expect the log to stay unchanged.
 */
#include "ChartTable.h"

#include "CountingRunSc.h"
#include "FanGroupSc.h"
#include "MotorManagementSc.h"

using ChartTable::addRow;

// The operating-mode charts of the fans.
class TestModeCharts : public QObject
{
    Q_OBJECT

private slots:
    void motorManagement_data()
    {
        ChartTable::addColumns();
        // Log of finishing the commissioning: one event enters three nested states, from the
        // outside in. Rows that get past startup begin with it.
        const QStringList done { "-startup", "+commissioned", "+autoMode", "+regulation" };
        const QStringList regulation { "commissioned", "autoMode", "regulation" };
        addRow("commissioning done enters regulation", { "startupDone" }, regulation, done);
        addRow("mode requests in startup are dropped", { "manualMode.enable", "inverseRun.enable", "startupUndone" },
            { "startup" }, {});
        // The three requests are joined into one step and evaluated together. The log may show a
        // single change, to inverseRun, with no trace of defrost or slcmm.
        addRow("several special modes in one evaluation: inverse run wins",
            { "startupDone", "inverseRun.enable + defrost.enable + slcmm.enable" },
            { "commissioned", "autoMode", "inverseRun" }, done + QStringList { "-regulation", "+inverseRun" });
        // slcmm does not take the request for inverseRun. A change between special modes has to go
        // through regulation, as the next row does with its disable events.
        addRow("one special mode never follows another", { "startupDone", "slcmm.enable", "inverseRun.enable" },
            { "commissioned", "autoMode", "slcmm" }, done + QStringList { "-regulation", "+slcmm" });
        addRow("special modes return to regulation",
            { "startupDone", "inverseRun.enable", "inverseRun.disable", "defrost.enable", "defrost.disable" },
            regulation,
            done
                + QStringList { "-regulation", "+inverseRun", "-inverseRun", "+regulation", "-regulation", "+defrost",
                    "-defrost", "+regulation" });
        // The request is handled outside the special mode, so slcmm needs no disable first; it is
        // left before its parent autoMode.
        addRow("manual mode leaves a special mode", { "startupDone", "slcmm.enable", "manualMode.enable" },
            { "commissioned", "manualMode" },
            done + QStringList { "-regulation", "+slcmm", "-slcmm", "-autoMode", "+manualMode" });
        // autoMode does not remember the mode that manual mode interrupted. It starts again in
        // regulation, and slcmm is entered only because its request is sent a second time.
        addRow("manual mode off returns to regulation, the request enters again",
            { "startupDone", "slcmm.enable", "manualMode.enable", "manualMode.disable", "slcmm.enable" },
            { "commissioned", "autoMode", "slcmm" },
            done
                + QStringList { "-regulation", "+slcmm", "-slcmm", "-autoMode", "+manualMode", "-manualMode",
                    "+autoMode", "+regulation", "-regulation", "+slcmm" });
        // startupUndone leaves commissioned from within manual mode. The second startupDone must
        // give the full entry log again and end in regulation, not in manualMode.
        addRow("commissioning undone in manual mode, then done again",
            { "startupDone", "manualMode.enable", "startupUndone", "startupDone" }, regulation,
            done + QStringList { "-regulation", "-autoMode", "+manualMode", "-manualMode", "-commissioned", "+startup" }
                + done);
        addRow("disable of an inactive mode is dropped", { "startupDone", "slcmm.disable", "manualMode.disable" },
            regulation, done);
    }
    void motorManagement() { ChartTable::checkRow<Regl::MotorManagementSc>(); }

    void countingRun_data()
    {
        ChartTable::addColumns();
        addRow("counts while the fans run", { "counting.start" }, { "waiting", "counting" },
            { "-notCounting", "+counting" });
        addRow("stops counting", { "counting.start", "counting.stop" }, { "waiting", "notCounting" },
            { "-notCounting", "+counting", "-counting", "+notCounting" });
        // Starting the run leaves waiting together with its inner state, so counting.start finds
        // nothing to act on in running.
        addRow("counting start while running has no effect", { "running.start", "counting.start" }, { "running" },
            { "-notCounting", "-waiting", "+running" });
        // The run ends in notCounting although counting was active before it, so counting has to
        // be started again by its own event.
        addRow("leaving the run starts from notCounting", { "counting.start", "running.start", "running.stop" },
            { "waiting", "notCounting" },
            { "-notCounting", "+counting", "-counting", "-waiting", "+running", "-running", "+waiting",
                "+notCounting" });
        addRow("stop of a run that is not running is dropped", { "running.stop" }, { "waiting", "notCounting" }, {});
    }
    void countingRun() { ChartTable::checkRow<Regl::CountingRunSc>(); }

    void fanGroup_data()
    {
        ChartTable::addColumns();
        addRow("maintenance run and back", { "maintenanceRun.start", "maintenanceRun.stop" }, { "regulation" },
            { "-regulation", "+maintenanceRun", "-maintenanceRun", "+regulation" });
        addRow("stop in regulation has no effect", { "maintenanceRun.stop" }, { "regulation" }, {});
        // The second start must not leave and enter maintenanceRun again; a restart of the state
        // would show as extra log entries.
        addRow("start while running has no effect", { "maintenanceRun.start", "maintenanceRun.start" },
            { "maintenanceRun" }, { "-regulation", "+maintenanceRun" });
    }
    void fanGroup() { ChartTable::checkRow<Regl::FanGroupSc>(); }
};

QTEST_GUILESS_MAIN(TestModeCharts)
#include "tst_modecharts.moc"
