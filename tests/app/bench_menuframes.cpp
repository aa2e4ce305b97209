// The operator panel's key to the rendered frame, offscreen with the software renderer as on the
// board: entering the Modbus status pages (100 entries) of a commissioned unit and going back. Then
// the peak resident memory (VmHWM) of the real program with the full interface, against the
// start-up build with the minimal window. Run by hand: bench_menuframes [rounds] (50 by default).
#include "UiRig.h"

#include "app/TavoServer.h"
#include "data/DataStore.h"
#include "data/enum/Language.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/point/DataPoint.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuFilterProxyModel.h"
#include "menu/models/tree/MenuLevel.h"
#include "menu/models/tree/MenuStorageModel.h"
#include "support/ProcessLoad.h"
#include "support/UnitFolder.h"
#include "support/UnitProgram.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

using TestSupport::ProcessLoad;
using TestSupport::UiRig;
using Levels = Menu::Models::MenuLevel::Levels;

int rounds = 50;

struct Samples
{
    std::vector<double> handledMs;
    std::vector<double> frameMs;

    // One key on the panel: until the key is handled, and until the next frame is on screen.
    void measure(UiRig &ui, UiRig::PanelKey key)
    {
        measure(ui, [&ui, key] { ui.pressPanelKeys(key); });
    }

    template<typename Action>
    void measure(UiRig &ui, Action action)
    {
        QSignalSpy frames(ui.window(), &QQuickWindow::frameSwapped);
        QTest::qWait(20);
        frames.clear();
        QElapsedTimer timer;
        timer.start();
        action();
        handledMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        QVERIFY(frames.wait(1000));
        frameMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    void print(const char *what) const
    {
        std::printf("  %-36s key handled: median %6.2f ms  p99 %6.2f ms | frame swapped: median %6.2f ms  "
                    "p99 %6.2f ms  max %6.2f ms\n",
            what, ProcessLoad::percentile(handledMs, 0.5), ProcessLoad::percentile(handledMs, 0.99),
            ProcessLoad::percentile(frameMs, 0.5), ProcessLoad::percentile(frameMs, 0.99),
            ProcessLoad::percentile(frameMs, 1.0));
    }
};

// The peak resident memory of a process in MiB.
double peakMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Down from the top of the current list to the first entry the test accepts.
template<typename Accept>
bool moveToEntry(UiRig &ui, Accept accept)
{
    ui.rowTexts();
    const auto *rows = ui.server()->menuProxyModel();
    for (int row = 0; row < rows->rowCount(); ++row) {
        const auto element = rows->index(row, 0)
                                 .data(int(Menu::Models::MenuStorageModel::Roles::ElementRole))
                                 .value<Menu::Models::MenuElement>();
        if (accept(element))
            return true;
        ui.pressPanelKeys(UiRig::Down);
    }
    return false;
}

bool moveToLevel(UiRig &ui, Levels level)
{
    return moveToEntry(ui, [level](const Menu::Models::MenuElement &element) {
        return element.isMenuLevel() && element.elementId().value<Levels>() == level;
    });
}

bool moveToParam(UiRig &ui, Data::Tree::ParamClass::Id paramClass)
{
    return moveToEntry(ui, [paramClass](const Menu::Models::MenuElement &element) {
        const auto dataPoint = element.dataPoint();
        return dataPoint && dataPoint->paramClassId() == paramClass;
    });
}

} // namespace

class BenchMenuFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UiRig::prepareProcess();
        // The program's own log level: the interface's debug lines would be timed too.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    }

    void keyToFrame()
    {
        UiRig ui;
        QVERIFY(ui.start(Data::Enum::SystemVariant::PellXx1));
        ui.commissionDryCoolers(2);
        ui.openMainMenu();
        QVERIFY(ui.enter({ QStringLiteral("System status") }));
        QVERIFY(moveToLevel(ui, Levels::StatusPages));
        Samples enter;
        Samples back;
        int shownRows = 0;
        for (int round = 0; round < rounds; ++round) {
            enter.measure(ui, UiRig::Ok);
            QCOMPARE(ui.storageModel()->menuPosition().value(QStringLiteral("level")).value<Levels>(),
                Levels::StatusPages);
            shownRows = ui.server()->menuProxyModel()->rowCount();
            back.measure(ui, UiRig::Escape);
        }
        std::printf("Key to frame, %d rounds, software renderer, offscreen (status pages: %d of %d entries shown)\n",
            rounds, shownRows, ui.storageModel()->getMenuSize(Levels::StatusPages, 0));
        enter.print("OK: enter the status pages");
        back.print("Escape: back to the status");
        openNodeEditor(ui);
        std::printf("  reference: one tick of the server, 100 ms\n");
        std::printf("  VmHWM of this process: %.1f MiB\n", peakMiB(QCoreApplication::applicationPid()));
        QVERIFY(ui.stop().isEmpty());
    }

    // OK on the free-cooling valve's analog source: the node editor with its list of analog inputs.
    void openNodeEditor(UiRig &ui)
    {
        const QVariantMap position { { QStringLiteral("level"),
                                         QVariant::fromValue(Levels::FreeCoolingMasterExternAnalog) },
            { QStringLiteral("subidx"), 0 } };
        const QVariantMap data { { QStringLiteral("buffer"), position } };
        QMetaObject::invokeMethod(ui.chart(), "submitEvent", Q_ARG(QString, QStringLiteral("showNavigation")),
            Q_ARG(QVariant, data));
        QVERIFY(moveToParam(ui, Data::Tree::ParamClass::AnalogInputSrc));
        Samples open;
        int listed = 0;
        for (int round = 0; round < rounds; ++round) {
            open.measure(ui, UiRig::Ok);
            listed = ui.rowTexts().size();
            ui.pressPanelKeys(UiRig::Escape);
        }
        open.print(qPrintable(QStringLiteral("OK: AnalogInputSrc editor (%1 rows)").arg(listed)));
    }

    // The language written on the main menu, as the language page and a building-management system
    // write it, until the first frame in the new language; from English, and to English from German.
    void languageSwitchToFrame()
    {
        UiRig ui;
        QVERIFY(ui.start(Data::Enum::SystemVariant::PellXx1));
        ui.openMainMenu();
        const auto language = ui.server()
                                  ->dataStore()
                                  ->rootNode()
                                  ->getNode(Data::Tree::Paths::locale())
                                  ->dataPoint<Data::Tree::EnumParam>(Data::Tree::ParamClass::Language);
        std::printf("Language switch on the main menu to the first frame, %d rounds\n", rounds);
        const QMetaEnum names = QMetaEnum::fromType<Data::Enum::Language::Id>();
        for (int target = Data::Enum::Language::English; target <= Data::Enum::Language::Japanese; ++target) {
            const int from = target == Data::Enum::Language::English ? Data::Enum::Language::German
                                                                     : Data::Enum::Language::English;
            Samples samples;
            for (int round = 0; round < rounds; ++round) {
                language->setContent(from);
                QTest::qWait(30);
                samples.measure(ui, [&] { language->setContent(target); });
            }
            samples.print(qPrintable(QStringLiteral("to %1").arg(QLatin1String(names.valueToKey(target)))));
        }
        std::printf("  reference: one tick of the server, 100 ms\n");
        QVERIFY(ui.stop().isEmpty());
    }

    // Peak memory at READY=1 and after the version page, three starts each on a fresh unit folder.
    void programPeakMemory()
    {
        const auto measure = [](const char *name, const QString &executable) {
            std::vector<double> atReady;
            std::vector<double> afterVersionPage;
            for (int run = 0; run < 3; ++run) {
                TestSupport::UnitFolder unit;
                QVERIFY(unit.layOut());
                TestSupport::UnitProgram program(unit);
                QVERIFY2(program.startUntilReady(executable) >= 0, qPrintable(program.log()));
                atReady.push_back(peakMiB(program.processId()));
                QTest::qWait(4000);
                afterVersionPage.push_back(peakMiB(program.processId()));
                program.stop();
            }
            std::printf("  %-44s VmHWM at READY=1 %5.1f MiB, 4 s later %5.1f MiB (median of 3)\n", name,
                ProcessLoad::percentile(atReady, 0.5), ProcessLoad::percentile(afterVersionPage, 0.5));
        };
        std::printf("Peak memory of the program, empty data folder\n");
        measure("tavo_relative, full interface", QStringLiteral(TAVO_RELATIVE_EXE));
        measure("tavo_startup, minimal window (reference)", QStringLiteral(TAVO_STARTUP_EXE));
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc > 1)
        rounds = std::max(1, QByteArray(argv[1]).toInt());
    BenchMenuFrames bench;
    // Only the program's name goes to QtTest: the rounds are ours.
    return QTest::qExec(&bench, 1, argv);
}

#include "bench_menuframes.moc"
