/*
 * Tests the menu chart in three ways. The wizard test walks forward and back through the pages for
 * each of the 32 flag combinations and compares the chart with wizardPages, a separate model of
 * the page order written in C++. The navigation table checks exact logs for chosen paths,
 * including the moves between the version page, the regular menu and the wizard. The remaining
 * tests cover an event without its data, the script in the resources, and creating and observing
 * the chart from QML, where the type registration in initTestCase has to come first.
 */
#include "ChartTable.h"

#include "MenuStateChart.h"
#include "StateChartQmlTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

using ChartTable::addRow;

namespace {

// The flags are filled by position, in wizard() from bits and in navigation_data() from literals,
// so reordering the fields silently changes what the tests mean. For example { false, false,
// false, true, true } sets motorManagementAvail and hydroPadAvail.
struct Flags
{
    bool postProcessFans;
    bool analogFanDriveType;
    bool motorManagementActive;
    bool motorManagementAvail;
    bool hydroPadAvail;
};

QString flagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// A wizard event with the data map that the user interface sends.
QString wizardEvent(const QString &name, const Flags &f)
{
    // Builds one string of event name and data, such as
    // "startup.forward{postProcessFans:true,analogFanDriveType:false,...}". The arg() overload
    // with several strings replaces the markers in a single pass, so the order of the arguments
    // must match %1 to %6.
    return QStringLiteral("%1{postProcessFans:%2,analogFanDriveType:%3,motorManagementActive:%4,"
                          "motorManagementAvail:%5,hydroPadAvail:%6}")
        .arg(name, flagText(f.postProcessFans), flagText(f.analogFanDriveType), flagText(f.motorManagementActive),
            flagText(f.motorManagementAvail), flagText(f.hydroPadAvail));
}

// The wizard's page order going forward, as the commissioning procedure lists it.
QStringList wizardPages(const Flags &f)
{
    QStringList pages { "startupLanguage", "startupAgreement" };
    if (f.postProcessFans) {
        // Post-processing of the fans: only the date and the fan pages.
        pages << "startupDateTime";
        // The list then ends with startupDateTime instead of startupDone, and wizard() uses that
        // last entry to tell that the chart must stay where it is.
        if (!f.motorManagementActive)
            return pages; // no way on from the date page
        pages << "startupFans";
        if (!f.analogFanDriveType)
            pages << "startupFanScan";
        pages << "startupDone";
        return pages;
    }
    // Full commissioning.
    pages << "startupMode"
          << "startupDateTime"
          << "startupSystem";
    // With the hydro pad page present and motorManagementAvail false, the fan pages are skipped
    // even if motorManagementActive is true. Without the hydro pad page, motorManagementAvail has
    // no influence on the order.
    if (f.hydroPadAvail) {
        pages << "startupHydroPad";
        if (!f.motorManagementAvail)
            return pages << "startupDone";
    }
    pages << "startupFans";
    // The heat exchanger page needs active motor management, and the scan page in addition needs
    // drives that are not analog. With only motorManagementActive set, the full list has nine
    // pages and ends with startupFans, startupFanScan, startupHeatExchanger, startupDone.
    if (f.motorManagementActive && !f.analogFanDriveType)
        pages << "startupFanScan"
              << "startupHeatExchanger";
    else if (f.motorManagementActive)
        pages << "startupHeatExchanger";
    return pages << "startupDone";
}

QString activePage(const QScxmlStateMachine &chart)
{
    // The argument true limits the result to the innermost active states, so the parent "startup"
    // does not appear. If several are active they are joined by commas, and the comparison with a
    // single page name fails with a readable message.
    QStringList active = chart.activeStateNames(true);
    return active.size() == 1 ? active.first() : active.join(QLatin1Char(','));
}

} // namespace

// The menu chart: the commissioning wizard for every combination of its five flags, the navigation
// around it, and its use from QML.
class TestMenuStateChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StateCharts::registerQmlTypes(); }

    void wizard_data()
    {
        QTest::addColumn<int>("bits");
        for (int bits = 0; bits < 32; ++bits) {
            // The row name shows the bits from high to low: bits = 20 is binary 10100 and gives
            // "F1 A0 M1 V0 H0".
            QTest::addRow("F%d A%d M%d V%d H%d", bits >> 4 & 1, bits >> 3 & 1, bits >> 2 & 1, bits >> 1 & 1, bits & 1)
                << bits;
        }
    }

    void wizard()
    {
        QFETCH(int, bits);
        // The masks must follow the same order as the row names and the fields of Flags: 16 is
        // postProcessFans, 1 is hydroPadAvail.
        const Flags flags { bool(bits & 16), bool(bits & 8), bool(bits & 4), bool(bits & 2), bool(bits & 1) };
        const QStringList pages = wizardPages(flags);
        const QString forward = wizardEvent(QStringLiteral("startup.forward"), flags);
        const QString backward = wizardEvent(QStringLiteral("startup.backward"), flags);

        Menu::Models::MenuStateChart chart;
        TestSupport::ChartRecorder recorder(chart);
        QVERIFY(recorder.start());
        QVERIFY(recorder.run({ "startStartup" }));
        QCOMPARE(activePage(chart), pages.first());

        // Forward to the last page, then back to the first.
        for (int i = 1; i < pages.size(); ++i) {
            // Each forward event carries the full flags, because the chart picks the next page
            // from the data of the event at the pages where the way splits.
            QVERIFY(recorder.run({ forward }));
            QCOMPARE(activePage(chart), pages.at(i));
        }
        // Starts at the page before the last and expects the same list in reverse, so the backward
        // transitions must skip the same pages as the forward ones. For a list of four pages the
        // indexes are 2, 1, 0.
        for (int i = pages.size() - 2; i >= 0; --i) {
            QVERIFY(recorder.run({ backward }));
            QCOMPARE(activePage(chart), pages.at(i));
        }
        // Clears the log so that the next check sees only the extra backward event, which must do
        // nothing on the first page.
        recorder.takeLog();
        QVERIFY(recorder.run({ backward }));
        QCOMPARE(recorder.takeLog(), QStringList());

        for (int i = 1; i < pages.size(); ++i)
            QVERIFY(recorder.run({ forward }));
        recorder.takeLog();
        QVERIFY(recorder.run({ forward }));
        // The list lacks startupDone only when postProcessFans is set and motorManagementActive is
        // not, which is 8 of the 32 rows.
        if (pages.last() == QLatin1String("startupDone")) {
            QCOMPARE(recorder.activeStates(), (QStringList { "regular", "info" }));
            // One forward event runs through two final states and out of the wizard, so the
            // intermediate states show up in the log although they are never active between two
            // events.
            QCOMPARE(recorder.takeLog(),
                (QStringList { "-startupDone", "+startupFinal", "-startupFinal", "+Final_1", "-Final_1", "-startup",
                    "+regular", "+info" }));
        } else {
            // Post-processing requested without motor management: the wizard stays on its page.
            QCOMPARE(activePage(chart), pages.last());
            QCOMPARE(recorder.takeLog(), QStringList());
        }
    }

    void navigation_data()
    {
        ChartTable::addColumns();
        const Flags mmAnalogPost { true, true, true, true, false };
        const Flags noMmAvail { false, false, false, true, true };
        const Flags noMmNoAvail { false, false, false, false, true };
        // The chart starts in version, so both prefixes begin by leaving it; regular opens on info
        // and startup on startupLanguage.
        const QStringList regular { "-version", "+regular", "+info" };
        const QStringList wizard { "-version", "+startup", "+startupLanguage" };
        addRow("version to the regular menu", { "showRegular" }, { "regular", "info" }, regular);
        addRow("version to the wizard", { "startStartup" }, { "startup", "startupLanguage" }, wizard);
        addRow("menu pages", { "showRegular", "showNavigation{level:1}", "showEditor", "showInfo" },
            { "regular", "info" }, regular + QStringList { "-info", "+navigation", "-navigation", "+info" });
        // Of the seven events only showRegular and showNavigation may change a state. The editor
        // and previous requests are tried both in info and in navigation.
        addRow("editor and info requests that the state ignores",
            { "showRegular", "showInfo", "showEditor", "showPrevious", "showNavigation", "showEditor", "showPrevious" },
            { "regular", "navigation" }, regular + QStringList { "-info", "+navigation" });
        addRow("regular menu to the wizard", { "showRegular", "startStartup" }, { "startup", "startupLanguage" },
            regular + QStringList { "-info", "-regular", "+startup", "+startupLanguage" });
        // The log has no "-startup": returning to the first page stays inside the parent state.
        // The second forward event needs the flags because the way from startupAgreement depends
        // on postProcessFans.
        addRow("restart inside the wizard does not leave startup",
            { "startStartup", "startup.forward", wizardEvent("startup.forward", noMmAvail), "startStartup" },
            { "startup", "startupLanguage" },
            wizard
                + QStringList { "-startupLanguage", "+startupAgreement", "-startupAgreement", "+startupMode",
                    "-startupMode", "+startupLanguage" });
        // The second showRegular arrives in the regular menu and adds nothing to the log. The
        // version state appears only as the first state left.
        addRow("leaving the wizard for the regular menu; the version page never returns",
            { "startStartup", "showRegular", "showRegular", "startStartup", "showRegular" }, { "regular", "info" },
            wizard
                + QStringList { "-startupLanguage", "-startup", "+regular", "+info", "-info", "-regular", "+startup",
                    "+startupLanguage", "-startupLanguage", "-startup", "+regular", "+info" });
        // startupParamSetLoad is a side page reached by its own event and is not in the list of
        // wizardPages, so the walk over all flags does not visit it.
        addRow("parameter set page and back",
            { "startStartup", "startup.forward", wizardEvent("startup.forward", noMmAvail), "startup.forwardParam",
                "startup.backward" },
            { "startup", "startupMode" },
            wizard
                + QStringList { "-startupLanguage", "+startupAgreement", "-startupAgreement", "+startupMode",
                    "-startupMode", "+startupParamSetLoad", "-startupParamSetLoad", "+startupMode" });
        // The prefix already ends with entering startupLanguage, so mid(1) drops the first entry
        // of the walk to avoid listing it twice.
        addRow("fans with analog drives and post-processing go to the end",
            { "startStartup", "startup.forward", wizardEvent("startup.forward", mmAnalogPost),
                wizardEvent("startup.forward", mmAnalogPost), wizardEvent("startup.forward", mmAnalogPost) },
            { "startup", "startupDone" },
            wizard
                + ChartTable::walk(
                    { "startupLanguage", "startupAgreement", "startupDateTime", "startupFans", "startupDone" })
                      .mid(1));
        // Together with the next row this shows that the way back from startupDone depends on the
        // flags: with motorManagementAvail it leads to startupFans, without it to startupHydroPad.
        addRow("back from the end without motor management, available",
            { "startStartup", "startup.forward", wizardEvent("startup.forward", noMmAvail),
                wizardEvent("startup.forward", noMmAvail), wizardEvent("startup.forward", noMmAvail),
                wizardEvent("startup.forward", noMmAvail), wizardEvent("startup.forward", noMmAvail),
                wizardEvent("startup.forward", noMmAvail), wizardEvent("startup.backward", noMmAvail) },
            { "startup", "startupFans" },
            wizard
                + ChartTable::walk(
                    { "startupLanguage", "startupAgreement", "startupMode", "startupDateTime", "startupSystem",
                        "startupHydroPad", "startupFans", "startupDone", "startupFans" })
                      .mid(1));
        addRow("back from the end without motor management, not available",
            { "startStartup", "startup.forward", wizardEvent("startup.forward", noMmNoAvail),
                wizardEvent("startup.forward", noMmNoAvail), wizardEvent("startup.forward", noMmNoAvail),
                wizardEvent("startup.forward", noMmNoAvail), wizardEvent("startup.forward", noMmNoAvail),
                wizardEvent("startup.backward", noMmNoAvail) },
            { "startup", "startupHydroPad" },
            wizard
                + ChartTable::walk({ "startupLanguage", "startupAgreement", "startupMode", "startupDateTime",
                                       "startupSystem", "startupHydroPad", "startupDone", "startupHydroPad" })
                      .mid(1));
        // The last forward event arrives in startupAgreement without data and must not move the
        // chart, so the log ends with entering that page.
        addRow("unconditional wizard steps need no data map",
            { "startStartup", "startup.forward", "startup.backward", "startup.forward", "startup.forward" },
            { "startup", "startupAgreement" },
            wizard
                + QStringList { "-startupLanguage", "+startupAgreement", "-startupAgreement", "+startupLanguage",
                    "-startupLanguage", "+startupAgreement" });
    }
    void navigation() { ChartTable::checkRow<Menu::Models::MenuStateChart>(); }

    // startupAgreement is the first page whose way forward depends on the flags, so the event
    // without a data map is tried there and the page must stay active.
    void wizardWithoutDataMap()
    {
        ChartTable::checkMissingData<Menu::Models::MenuStateChart>({ "startStartup", "startup.forward" },
            QStringLiteral("startup.forward"), { "startup", "startupAgreement" });
    }

    void scriptIsInTheModelsBundle()
    {
        QFile script(QStringLiteral(":/models/MenuStateChart.js"));
        QVERIFY(script.open(QIODevice::ReadOnly));
        const QByteArray text = script.readAll();
        // A plain text search: the script must contain for instance "function isHydroPadAvail()"
        // with exactly this spacing and no parameters.
        for (const char *function : { "isPostProcessFans", "isAnalogFanDriveType", "isMotorManagementActive",
                 "isMotorManagementAvail", "isHydroPadAvail" })
            QVERIFY2(text.contains(QByteArray("function ") + function + "()"), function);
    }

    void createdFromQml()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import Tavo 1.0\nMenuStateChart { running: true }\n", QUrl());
        // Declared after the engine, so the object is destroyed before the engine it belongs to.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *chart = qobject_cast<Menu::Models::MenuStateChart *>(object.get());
        QVERIFY(chart);
        // Setting running to true does not enter the first state at once; that happens in the
        // event loop. The property must therefore still be false here, and QTRY_VERIFY then
        // processes events until it turns true.
        QVERIFY(!object->property("version").toBool());
        QTRY_VERIFY(object->property("version").toBool());
        QVERIFY(chart->isActive(QStringLiteral("version")));
    }

    // The pages subscribe to events, also to those that no transition takes in the active state.
    void qmlEventConnection()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The handler collects the names of the events that the connection reports. It assigns a
        // new array from concat() each time, and showInfo is deliberately not among the subscribed
        // events.
        component.setData("import QtQml 2.15\n"
                          "import QtScxml 5.15\n"
                          "import Tavo 1.0\n"
                          "QtObject {\n"
                          "    property var received: []\n"
                          "    property MenuStateChart chart: MenuStateChart { running: true }\n"
                          "    property EventConnection connection: EventConnection {\n"
                          "        stateMachine: chart\n"
                          "        events: [\"showEditor\", \"showPrevious\"]\n"
                          "        onOccurred: received = received.concat([event.name])\n"
                          "    }\n"
                          "}\n",
            QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *chart = qvariant_cast<Menu::Models::MenuStateChart *>(root->property("chart"));
        QVERIFY(chart);
        TestSupport::ChartRecorder recorder(*chart);
        // QML has already started this chart, so the recorder is only attached and the test waits
        // for the first state instead of calling start().
        QTRY_VERIFY(chart->isActive(QStringLiteral("version")));
        QVERIFY(recorder.run({ "showRegular" }));
        recorder.takeLog();

        // None of the three events changes a state in info, as the empty log below confirms. The
        // two subscribed ones must still reach QML, while showInfo must be absent from the
        // received list.
        QVERIFY(recorder.run({ "showEditor", "showPrevious", "showInfo" }));
        QCOMPARE(root->property("received").toStringList(), (QStringList { "showEditor", "showPrevious" }));
        QCOMPARE(recorder.activeStates(), (QStringList { "regular", "info" }));
        QCOMPARE(recorder.takeLog(), QStringList());
    }
};

QTEST_MAIN(TestMenuStateChart)
#include "tst_menustatechart.moc"
