/*
 * Checks the charts for pad wetting, purging and free cooling, all of which begin in startup and
 * enter nested states under commissioned on startupDone. Each table sends its events by name and
 * compares the end states and the entry and exit log. The list done holds the log of that first
 * step, and the rows add what follows, with inner states left before outer ones. Some events carry
 * a flag that decides the target state, and the tests without a data map send such an event with
 * the flag absent.
 */
#include "ChartTable.h"

#include "FreeCoolingSc.h"
#include "HydroPadSc.h"
#include "PurgeSc.h"

using ChartTable::addRow;

// The pad, purge and free-cooling charts.
class TestWaterCharts : public QObject
{
    Q_OBJECT

private slots:
    void hydroPad_data()
    {
        ChartTable::addColumns();
        // One event enters five nested states, from commissioned down to idleDry. Pads thus count
        // as dry after commissioning, and wet is a separate child of idle that a wetting has to
        // reach.
        const QStringList done { "-startup", "+commissioned", "+modeAuto", "+drainable", "+idle", "+idleDry" };
        const QStringList dry { "commissioned", "modeAuto", "drainable", "idle", "idleDry" };
        const QStringList wet { "commissioned", "modeAuto", "drainable", "idle", "idleWet" };
        const QStringList autoWetting { "-idleDry", "-idle", "+wetting", "+wettingAuto", "+wettingAutoPartial" };
        // surgeOn:true puts wettingSurge first, and its stop leads on to the automatic wetting.
        // wettingAutoStop reaches Final_1, which completes wetting and enters idleWet without a
        // further event; drainingStart then turns wet into dry inside idle.
        addRow("surge wetting, automatic wetting, wet, drained",
            { "startupDone", "wettingStart{surgeOn:true}", "wettingSurgeStop", "wettingAutoStop", "drainingStart" },
            dry,
            done
                + QStringList { "-idleDry", "-idle", "+wetting", "+wettingSurge", "-wettingSurge", "+wettingAuto",
                    "+wettingAutoPartial", "-wettingAutoPartial", "-wettingAuto", "+Final_1", "-Final_1", "-wetting",
                    "+idle", "+idleWet", "-idleWet", "+idleDry" });
        addRow("wetting without surge starts partial",
            { "startupDone", "wettingStart{surgeOn:false}", "wettingAutoFullStart" },
            { "commissioned", "modeAuto", "drainable", "wetting", "wettingAuto", "wettingAutoFull" },
            done + autoWetting + QStringList { "-wettingAutoPartial", "+wettingAutoFull" });
        // Unlike wettingSurgeStop, the cancel skips the automatic wetting and goes to Final_1. The
        // pads still end as wet, because water has already been put on them.
        addRow("surge cancel ends the wetting wet",
            { "startupDone", "wettingStart{surgeOn:true}", "wettingSurgeCancel" }, wet,
            done
                + QStringList { "-idleDry", "-idle", "+wetting", "+wettingSurge", "-wettingSurge", "+Final_1",
                    "-Final_1", "-wetting", "+idle", "+idleWet" });
        // The log shows drainable being left and entered again, which wettingStart from the same
        // state does not do. Anything tied to entering or leaving drainable therefore runs on an
        // external surge as well.
        addRow("external surge in idleDry re-enters drainable", { "startupDone", "wettingSurgeExtStart" },
            { "commissioned", "modeAuto", "drainable", "wetting", "wettingSurge" },
            done + QStringList { "-idleDry", "-idle", "-drainable", "+drainable", "+wetting", "+wettingSurge" });
        addRow("surge start during automatic wetting",
            { "startupDone", "wettingStart{surgeOn:false}", "wettingAutoFullStart", "wettingSurgeStart" },
            { "commissioned", "modeAuto", "drainable", "wetting", "wettingSurge" },
            done + autoWetting
                + QStringList { "-wettingAutoPartial", "+wettingAutoFull", "-wettingAutoFull", "-wettingAuto",
                    "+wettingSurge" });
        // drainingExt lies outside drainable, so its start leaves the whole wetting branch and
        // Final_1 never appears. After the external draining the chart enters idleDry by default,
        // whatever the wetting had reached.
        addRow("external draining ends the wetting without Final_1",
            { "startupDone", "wettingStart{surgeOn:false}", "wettingAutoFullStart", "drainingExtStart",
                "drainingExtStop" },
            dry,
            done + autoWetting
                + QStringList { "-wettingAutoPartial", "+wettingAutoFull", "-wettingAutoFull", "-wettingAuto",
                    "-wetting", "-drainable", "+drainingExt", "-drainingExt", "+drainable", "+idle", "+idleDry" });
        // The wetting in progress is lost when manual mode starts. On return drainValveOpen
        // decides between dry and wet, since the chart cannot know what was done by hand: open
        // gives idleDry, closed gives idleWet, as in the next row.
        addRow("manual outputs end with the drain valve open: dry",
            { "startupDone", "wettingStart{surgeOn:false}", "modeManualOutputsStart",
                "modeManualOutputsStop{drainValveOpen:true}" },
            dry,
            done + autoWetting
                + QStringList { "-wettingAutoPartial", "-wettingAuto", "-wetting", "-drainable", "-modeAuto",
                    "+modeManualOutputs", "-modeManualOutputs", "+modeAuto", "+drainable", "+idle", "+idleDry" });
        addRow("manual outputs end with the drain valve closed: wet",
            { "startupDone", "modeManualOutputsStart", "modeManualOutputsStop{drainValveOpen:false}" }, wet,
            done
                + QStringList { "-idleDry", "-idle", "-drainable", "-modeAuto", "+modeManualOutputs",
                    "-modeManualOutputs", "+modeAuto", "+drainable", "+idle", "+idleWet" });
        // This chart listens to modeManualOutputsStart with an "s", the purge chart to
        // modeManualOutputStart without it. A wrong name raises no error; the event is just
        // dropped.
        addRow("the purge chart's singular name is not the pad chart's", { "startupDone", "modeManualOutputStart" },
            dry, done);
        // startupUndone works from any depth shown here, in the middle of a surge too. All six
        // nested states are left from the inside out before startup is entered.
        addRow("commissioning undone during the wetting",
            { "startupDone", "wettingStart{surgeOn:true}", "startupUndone" }, { "startup" },
            done
                + QStringList { "-idleDry", "-idle", "+wetting", "+wettingSurge", "-wettingSurge", "-wetting",
                    "-drainable", "-modeAuto", "-commissioned", "+startup" });
        addRow("draining of dry pads is dropped", { "startupDone", "drainingStart", "wettingAutoStop" }, dry, done);
    }
    void hydroPad() { ChartTable::checkRow<Regl::Hydropad::HydroPadSc>(); }

    void hydroPadWithoutDataMap()
    {
        // wettingStart without surgeOn must not start a wetting: the chart is expected to remain
        // in idleDry.
        ChartTable::checkMissingData<Regl::Hydropad::HydroPadSc>({ "startupDone" }, QStringLiteral("wettingStart"),
            { "commissioned", "modeAuto", "drainable", "idle", "idleDry" });
    }

    void purge_data()
    {
        ChartTable::addColumns();
        const QStringList done { "-startup", "+commissioned", "+modeAuto", "+purgeable", "+idle" };
        const QStringList idle { "commissioned", "modeAuto", "purgeable", "idle" };
        const QStringList purging { "-idle", "+purge", "+activePurge" };
        addRow("purge with a pause", { "startupDone", "purgeStart", "purgePause", "purgeResume" },
            { "commissioned", "modeAuto", "purgeable", "purge", "activePurge" },
            done + purging + QStringList { "-activePurge", "+pausedPurge", "-pausedPurge", "+activePurge" });
        // purgeStop belongs to purge as a whole and so also works from the pause. pausedPurge is
        // left first, then purge; no resume is needed before.
        addRow("purge stop from the pause", { "startupDone", "purgeStart", "purgePause", "purgeStop" }, idle,
            done + purging + QStringList { "-activePurge", "+pausedPurge", "-pausedPurge", "-purge", "+idle" });
        // purgeExt is a sibling of purgeable, so the external start leaves purge and its pause
        // altogether. purgeExtStop comes back to idle, and the paused purge is not taken up again.
        addRow("external purge ends the paused purge, its end returns to idle",
            { "startupDone", "purgeStart", "purgePause", "purgeExtStart", "purgeExtStop" }, idle,
            done + purging
                + QStringList { "-activePurge", "+pausedPurge", "-pausedPurge", "-purge", "-purgeable", "+purgeExt",
                    "-purgeExt", "+purgeable", "+idle" });
        addRow("manual output and back", { "startupDone", "modeManualOutputStart", "modeManualOutputStop" }, idle,
            done
                + QStringList { "-idle", "-purgeable", "-modeAuto", "+modeManualOutput", "-modeManualOutput",
                    "+modeAuto", "+purgeable", "+idle" });
        addRow("the pad chart's plural name is not the purge chart's", { "startupDone", "modeManualOutputsStart" },
            idle, done);
        addRow("commissioning undone", { "startupDone", "purgeStart", "startupUndone" }, { "startup" },
            done + purging
                + QStringList { "-activePurge", "-purge", "-purgeable", "-modeAuto", "-commissioned", "+startup" });
        // Three events in the wrong state are dropped without a log entry. purgeExtStop in idle is
        // harmless for the same reason: its transition exists only while purgeExt is active.
        addRow("pause while idle is dropped", { "startupDone", "purgePause", "purgeResume", "purgeExtStop" }, idle,
            done);
    }
    void purge() { ChartTable::checkRow<Regl::Purge::PurgeSc>(); }

    void freeCooling_data()
    {
        ChartTable::addColumns();
        const QStringList done { "-startup", "+commissioned", "+modeAuto", "+control", "+idle" };
        const QStringList idle { "commissioned", "modeAuto", "control", "idle" };
        const QStringList valveAndFan { "-idle", "+controlValve", "-controlValve", "+controlFan" };
        // The fans are reached by way of the valve, and controlValveResume goes back one step. The
        // cycle can be wound down in stages like this, or straight from controlFan to idle as in
        // the next row.
        addRow("valve, fans, back to the valve, idle",
            { "startupDone", "controlValveStart", "controlFanStart", "controlValveResume", "controlValveStop" }, idle,
            done + valveAndFan + QStringList { "-controlFan", "+controlValve", "-controlValve", "+idle" });
        addRow("fans stop to idle", { "startupDone", "controlValveStart", "controlFanStart", "controlFanStop" }, idle,
            done + valveAndFan + QStringList { "-controlFan", "+idle" });
        // emcy lies beside control, so the emergency leaves the whole cycle. emcyStop returns to
        // idle and not to controlFan; cooling has to start again with controlValveStart.
        addRow("emergency leaves the cycle and returns to idle",
            { "startupDone", "controlValveStart", "controlFanStart", "emcyStart", "emcyStop" }, idle,
            done + valveAndFan + QStringList { "-controlFan", "-control", "+emcy", "-emcy", "+control", "+idle" });
        addRow("manual mode ends in slave mode by its flag",
            { "startupDone", "modeManualStart", "modeManualStop{isAutomaticOperatingMode:false}" },
            { "commissioned", "modeSlave" },
            done + QStringList { "-idle", "-control", "-modeAuto", "+modeManual", "-modeManual", "+modeSlave" });
        // The chart was in slave mode before manual mode, yet it ends in automatic mode. The flag
        // alone decides where modeManualStop leads; the earlier mode is not remembered.
        addRow("manual mode ends in automatic mode by its flag",
            { "startupDone", "modeSlaveStart", "modeManualStart", "modeManualStop{isAutomaticOperatingMode:true}" },
            idle,
            done
                + QStringList { "-idle", "-control", "-modeAuto", "+modeSlave", "-modeSlave", "+modeManual",
                    "-modeManual", "+modeAuto", "+control", "+idle" });
        addRow("slave mode and back", { "startupDone", "modeSlaveStart", "modeSlaveStop" }, idle,
            done
                + QStringList { "-idle", "-control", "-modeAuto", "+modeSlave", "-modeSlave", "+modeAuto", "+control",
                    "+idle" });
        // controlFanStart needs controlValve to be active, and the two stop events need the state
        // that they end. From idle none of the three matches, so the log stays at done.
        addRow("cycle events out of order are dropped",
            { "startupDone", "controlFanStart", "controlValveStop", "emcyStop" }, idle, done);
    }
    void freeCooling() { ChartTable::checkRow<Regl::FreeCoolingSc>(); }

    void freeCoolingWithoutDataMap()
    {
        // Without isAutomaticOperatingMode there is no basis for choosing between automatic and
        // slave mode. The chart is expected to stay in modeManual, so a caller that omits the flag
        // does not get out of manual mode.
        ChartTable::checkMissingData<Regl::FreeCoolingSc>({ "startupDone", "modeManualStart" },
            QStringLiteral("modeManualStop"), { "commissioned", "modeManual" });
    }
};

QTEST_GUILESS_MAIN(TestWaterCharts)
#include "tst_watercharts.moc"
