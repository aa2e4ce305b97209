// The home screen's answer to a key, from the panel's key event to the frame that shows it: a step
// of the carousel (Right) and the opening of the messages window (Shift+Menu, sent as the panel
// sends its keys), each against one 100 ms tick of the server. Run by hand:
//   cmake --build build --target bench_homescreen && build/tests/bench_homescreen [rounds]
#include "UiRig.h"

#include "app/TavoServer.h"
#include "data/DataStore.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "startup/SystemStartup.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using TestSupport::UiRig;

namespace {

constexpr double tickMs = 100.0;

// Milliseconds from the key to the next frame swapped, once per round.
std::vector<double> timeToFrame(QQuickWindow *window, int rounds, const std::function<void()> &key,
    const std::function<void()> &between)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        // Let the previous frame and any slide settle first.
        QTest::qWait(300);
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        QElapsedTimer timer;
        timer.start();
        key();
        if (swapped.isEmpty() && !swapped.wait(1000))
            continue;
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        between();
    }
    std::sort(times.begin(), times.end());
    return times;
}

void report(const char *name, const std::vector<double> &times)
{
    if (times.empty()) {
        std::printf("%-28s no frame\n", name);
        return;
    }
    const double median = times[times.size() / 2];
    const double p90 = times[std::min(times.size() - 1, times.size() * 9 / 10)];
    std::printf("%-28s n=%zu median %.2f ms, 90th %.2f ms, max %.2f ms; median / one tick: %.0f %%\n", name,
        times.size(), median, p90, times.back(), 100.0 * median / tickMs);
}

void sendKey(QQuickWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QGuiApplication::sendEvent(window, &press);
    QGuiApplication::sendEvent(window, &release);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    UiRig::prepareProcess();
    QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 40;

    UiRig ui;
    if (!ui.start(quint16(Data::Enum::SystemVariant::Id::PellXx1)))
        return 1;
    // Three coils: the carousel has pages to step through.
    ui.server()
        ->dataStore()
        ->rootNode()
        ->getNode(Data::Tree::Paths::heatExchangerCoils())
        ->dataPoint<Data::Tree::Int64Param>(Data::Tree::ParamClass::CoilCount)
        ->setContent(3);
    ui.server()->systemStartup()->setIsDone(true);
    ui.skipVersionPage();
    QQuickWindow *window = ui.window();
    QTest::qWait(500);
    auto *messages = ui.currentPage()->property("messages").value<QObject *>();
    if (messages->property("visible").toBool())
        ui.pressPanelKeys(UiRig::Escape);

    // Right on the last page keeps it and draws nothing new: Left goes back between the rounds.
    bool forward = true;
    report("carousel step (Right/Left)",
        timeToFrame(
            window, rounds, [&] { ui.pressPanelKeys(forward ? UiRig::Right : UiRig::Left); },
            [&] { forward = !forward; }));
    report("messages window (Shift+Menu)",
        timeToFrame(
            window, rounds, [&] { sendKey(window, Qt::Key_Menu, Qt::ShiftModifier); },
            [&] { ui.pressPanelKeys(UiRig::Escape); }));
    const QString warnings = ui.stop();
    if (!warnings.isEmpty())
        std::printf("QML warnings:\n%s\n", qPrintable(warnings));
    return warnings.isEmpty() ? 0 : 1;
}
