/*
 * Checks how key bits and encoder positions from the I/O controller become key events in a QML
 * window. Words go into OperatorPanel directly, or in the last test through a fake controller on a
 * serial line, and the resulting events reach the focused item. A Recorder collects them, together
 * with the panel's own signals, in one list, so the tests compare content and order at once. Hold
 * times are real, so several tests wait for more than a second.
 */
#include "data/tree/Paths.h"
#include "env/dev/IoController.h"
#include "env/dev/IocOpPanel.h"
#include "env/dev/OperatorPanel.h"
#include "support/FakeIoController.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using Env::Dev::IoController;
using Env::Dev::IocOpPanel;
using Env::Dev::OperatorPanel;
using TestSupport::FakeIoController;
using TestSupport::LogCapture;
using TestSupport::UnitTree;

namespace {

// A focused item in the root window records what reaches it, the scan code as the QML key event
// gives it.
const char *windowQml = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 240; height: 128; visible: true
    property bool receiverHasFocus: receiver.activeFocus
    Item {
        id: receiver
        anchors.fill: parent
        focus: true
        Keys.onPressed: recorder.record("press", event.key, event.modifiers, event.isAutoRepeat, event.nativeScanCode)
        Keys.onReleased: recorder.record("release", event.key, event.modifiers, event.isAutoRepeat, event.nativeScanCode)
    }
}
)";

// A value that is no Qt key gives an empty name, as valueToKey then returns null.
QString keyName(int key)
{
    return QString::fromLatin1(QMetaEnum::fromType<Qt::Key>().valueToKey(key));
}

// The encoder defaults to 0, the position a new panel counts from, so a script of key words alone
// causes no clicks.
IocOpPanel::panel_input words(quint16 keys, quint16 encoder = 0)
{
    IocOpPanel::panel_input input;
    input.keys = keys;
    input.encoder = encoder;
    return input;
}

// Waits with a running event loop. A plain sleep would hold up the timer behind a held OK key and
// the delivery of serial data.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// One line per key event that reached the focused item (marked "encoder" for the encoder's clicks),
// per keyPressed and per change of anyKeyHoldDown, in the order they came.
class Recorder : public QObject
{
    Q_OBJECT

public:
    QStringList lines;

    // Called from the key handlers in the QML window, which find the recorder as a context
    // property. It must stay invokable, and the number and order of its arguments must match those
    // calls.
    Q_INVOKABLE void record(const QString &kind, int key, int modifiers, bool autoRepeat, quint32 scanCode)
    {
        QString line = kind + QLatin1Char(' ') + keyName(key);
        // The scan code is the only thing that tells an encoder click from the Left or Right key,
        // as both arrive with the same key value.
        if (scanCode == OperatorPanel::EncoderScanCode)
            line += QStringLiteral(" encoder");
        else if (scanCode != 0)
            line += QStringLiteral(" scan code ") + QString::number(scanCode);
        if (modifiers & Qt::AltModifier)
            line += QStringLiteral(" +Alt");
        if (modifiers & Qt::ControlModifier)
            line += QStringLiteral(" +Ctrl");
        if (autoRepeat)
            line += QStringLiteral(" repeated");
        lines << line;
    }

    void watch(OperatorPanel *panel)
    {
        connect(panel, &OperatorPanel::keyPressed, this,
            [this](Qt::Key key) { lines << QStringLiteral("keyPressed ") + keyName(key); });
        // The state is read when the signal arrives. The signal also comes when the set of held
        // keys changes without becoming empty, so "held" can appear twice without a "free"
        // between.
        connect(panel, &OperatorPanel::anyKeyHoldDownChanged, this,
            [this, panel]() { lines << (panel->anyKeyHoldDown() ? QStringLiteral("held") : QStringLiteral("free")); });
    }
};

class TestOperatorPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<Recorder> m_recorder;
    // The QML in this engine calls the recorder, and the panel works on the engine, so the engine
    // has to outlive the panel and the recorder has to outlive both.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<OperatorPanel> m_panel;

private slots:
    void init()
    {
        m_recorder = std::make_unique<Recorder>();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Set before the QML is loaded, so that the name is known to the window from the start.
        m_engine->rootContext()->setContextProperty(QStringLiteral("recorder"), m_recorder.get());
        m_engine->loadData(QByteArray(windowQml));
        // Loading reports no error by itself; a mistake in the QML text shows up here as an empty
        // list.
        QCOMPARE(m_engine->rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(window);
        window->requestActivate();
        // Key events reach the receiver only in an active window and with the focus on the item.
        // Without both waits the first events of a test could get lost.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY(window->property("receiverHasFocus").toBool());

        m_panel = std::make_unique<OperatorPanel>(m_engine.get());
        m_recorder->watch(m_panel.get());
    }

    void cleanup()
    {
        // Takes back the logging rule that one test sets. It is done here because a failed check
        // leaves the test function early.
        QLoggingCategory::setFilterRules(QString());
        m_panel.reset();
        m_engine.reset();
        m_recorder.reset();
    }

    // A script of key words, separated by blanks; "wN" waits N ms.
    void sendsKeyEvents_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("expected");

        // A press is announced by keyPressed first, then reaches the window, and the hold state
        // follows once the whole word is handled.
        QTest::newRow("Up down and up") << "01 00"
                                        << QStringList { "keyPressed Key_Up", "press Key_Up", "held", "release Key_Up",
                                               "free" };
        // The OK key is announced at once, but its Return click waits for the release, because
        // until then it may still become a Menu click. After 300 ms it is a Return.
        QTest::newRow("OK released within 1 s")
            << "40 w300 00"
            << QStringList { "keyPressed Key_Return", "held", "press Key_Return", "release Key_Return", "free" };
        // After one second the Menu click comes while the key is still down, press and release
        // together. Letting go then gives only "free", no Return.
        QTest::newRow("OK held 1 s") << "40 w1200 00"
                                     << QStringList { "keyPressed Key_Return", "held", "press Key_Menu",
                                            "release Key_Menu", "free" };
        // 0x48 is OK (0x40) with Home (0x08). Keys of one word are pressed from the lowest bit up,
        // so Home comes first, and being held it adds Alt to the Menu click.
        QTest::newRow("OK and Home held")
            << "48 w1200 00"
            << QStringList { "keyPressed Key_Home", "press Key_Home", "keyPressed Key_Return", "held",
                   "press Key_Menu +Alt", "release Key_Menu +Alt", "release Key_Home", "free" };
        QTest::newRow("OK and Escape held")
            << "44 w1200 00"
            << QStringList { "keyPressed Key_Escape", "press Key_Escape", "keyPressed Key_Return", "held",
                   "press Key_Menu +Ctrl", "release Key_Menu +Ctrl", "release Key_Escape", "free" };
        // With both held, neither modifier is added: the click is a plain Menu, not one with Alt
        // and Ctrl.
        QTest::newRow("OK with Home and Escape held")
            << "4C w1200 00"
            << QStringList { "keyPressed Key_Escape", "press Key_Escape", "keyPressed Key_Home", "press Key_Home",
                   "keyPressed Key_Return", "held", "press Key_Menu", "release Key_Menu", "release Key_Escape",
                   "release Key_Home", "free" };
        // The second counts from the OK press: 400 + 800 = 1200 ms is enough, while 800 ms from
        // Home's arrival would not be. Home still counts as a modifier although it came later.
        QTest::newRow("Home joins the held OK key")
            << "40 w400 48 w800 00"
            << QStringList { "keyPressed Key_Return", "held", "keyPressed Key_Home", "press Key_Home", "held",
                   "press Key_Menu +Alt", "release Key_Menu +Alt", "release Key_Home", "free" };
        // One word can release and press at once. Releases go first, so the window never sees both
        // keys down.
        QTest::newRow("Up released before Down pressed")
            << "01 02 00"
            << QStringList { "keyPressed Key_Up", "press Key_Up", "held", "release Key_Up", "keyPressed Key_Down",
                   "press Key_Down", "held", "release Key_Down", "free" };
        // The keys' Left and Right carry no encoder mark.
        QTest::newRow("Left and Right") << "30 00"
                                        << QStringList { "keyPressed Key_Left", "press Key_Left",
                                               "keyPressed Key_Right", "press Key_Right", "held", "release Key_Left",
                                               "release Key_Right", "free" };
        // Bit 7 sends no key event, yet it counts as something held down.
        QTest::newRow("bit 7 alone") << "80 00" << QStringList { "held", "free" };
        // A repeated word changes nothing and must not give a second press.
        QTest::newRow("same word again") << "02 02 00"
                                         << QStringList { "keyPressed Key_Down", "press Key_Down", "held",
                                                "release Key_Down", "free" };
    }

    void sendsKeyEvents()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, expected);

        bool okPressed = false;
        for (const QString &step : script.split(QLatin1Char(' '))) {
            if (step.startsWith(QLatin1Char('w'))) {
                runFor(step.mid(1).toInt());
                continue;
            }
            // Key words are hexadecimal in the script, waits are decimal.
            const quint16 keys = quint16(step.toUInt(nullptr, 16));
            okPressed |= (keys & 0x40) != 0;
            m_panel->on_panel_input_changed(words(keys));
            // The hold state follows the word within the call itself, without waiting for the
            // event loop.
            QCOMPARE(m_panel->anyKeyHoldDown(), keys != 0);
        }
        // No Menu click comes after the OK key went up.
        if (okPressed)
            runFor(1100);
        // The whole list is compared, so a surplus event fails the test just as a missing one
        // does.
        QCOMPARE(m_recorder->lines, expected);
    }

    void clicksPerEncoderStep_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("rightClicks");
        QTest::addColumn<int>("leftClicks");
        QTest::addColumn<bool>("ignored");

        QTest::newRow("100 to 103") << 100 << 103 << 3 << 0 << false;
        QTest::newRow("100 to 97") << 100 << 97 << 0 << 3 << false;
        // Nine steps are the most that is taken for a turn; the next rows show ten being dropped
        // in either direction.
        QTest::newRow("100 to 109") << 100 << 109 << 9 << 0 << false;
        QTest::newRow("100 to 110") << 100 << 110 << 0 << 0 << true;
        QTest::newRow("100 to 90") << 100 << 90 << 0 << 0 << true;
        // The counter wraps: the first turn to the left from the start reads 65535.
        QTest::newRow("0 to 65535") << 0 << 65535 << 0 << 1 << false;
        QTest::newRow("65535 to 0") << 65535 << 0 << 1 << 0 << false;
        // Six steps lead from 65530 round to 0 and three more to 3, nine in all and just accepted.
        // The row below goes back by 5 + 6 = 11 and is dropped.
        QTest::newRow("65530 to 3") << 65530 << 3 << 9 << 0 << false;
        QTest::newRow("5 to 65530") << 5 << 65530 << 0 << 0 << true;
    }

    void clicksPerEncoderStep()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, rightClicks);
        QFETCH(int, leftClicks);
        QFETCH(bool, ignored);

        // Going to the start position is a move of its own, which may click or be dropped. The
        // recorder is emptied and the log capture opened only after it, so that neither counts.
        m_panel->on_panel_input_changed(words(0, quint16(from)));
        m_recorder->lines.clear();
        LogCapture log;
        m_panel->on_panel_input_changed(words(0, quint16(to)));

        QStringList expected;
        // Each step is a full click, press and release, and comes without a keyPressed line.
        for (int i = 0; i < rightClicks; ++i)
            expected << "press Key_Right encoder"
                     << "release Key_Right encoder";
        for (int i = 0; i < leftClicks; ++i)
            expected << "press Key_Left encoder"
                     << "release Key_Left encoder";
        QCOMPARE(m_recorder->lines, expected);
        QCOMPARE(log.contains(QStringLiteral("Rotary encoder ignored")), ignored);
        // The key bits did not change: no hold state is announced.
        QVERIFY(!m_panel->anyKeyHoldDown());

        // Later steps count from the new position, taken over even when the jump was dropped.
        m_recorder->lines.clear();
        // The sum wraps as the counter does: after 65535 the next position is 0, still one click
        // to the right.
        m_panel->on_panel_input_changed(words(0, quint16(to + 1)));
        QCOMPARE(m_recorder->lines, (QStringList { "press Key_Right encoder", "release Key_Right encoder" }));
    }

    // The link to the I/O controller is lost: held keys are released, a held OK key gives
    // neither Return nor Menu, and the encoder keeps counting from where it was.
    void releasesHeldKeysWhenTheLinkIsLost()
    {
        // 0x41 holds Up and OK together, with the encoder at 300.
        m_panel->on_panel_input_changed(words(0x41, 300));
        m_recorder->lines.clear();
        m_panel->onPanelInputInvalidated();
        QVERIFY(!m_panel->anyKeyHoldDown());
        // Longer than the hold time, so a timer left running for the OK key would show itself as a
        // Menu click.
        runFor(1200);
        // Only Up is released: the window has not been sent any press for OK yet, so there is
        // nothing to take back.
        QCOMPARE(m_recorder->lines, (QStringList { "release Key_Up", "free" }));

        m_recorder->lines.clear();
        // 302 gives two clicks because the position 300 outlived the loss of the link. Counting
        // from 0 again, the jump would be too large and be dropped.
        m_panel->on_panel_input_changed(words(0x00, 302));
        QCOMPARE(m_recorder->lines,
            (QStringList { "press Key_Right encoder", "release Key_Right encoder", "press Key_Right encoder",
                "release Key_Right encoder" }));
        // Nothing held: nothing to release.
        m_recorder->lines.clear();
        m_panel->onPanelInputInvalidated();
        QVERIFY(m_recorder->lines.isEmpty());
    }

    // With debug logging on, the keys are logged, except while a digit box has them: the log
    // would spell the PIN typed. The keys reach the user interface all the same.
    void keyLogSilentWhileADigitBoxIsOpen()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.env.dev.OperatorPanel.debug=true"));
        // Up and Down are pressed and released, and the last word also turns the encoder from 100
        // to 102, two clicks to the right. The second run starts at 102, so it first turns two
        // steps back.
        const auto typeDigits = [this] {
            m_panel->on_panel_input_changed(words(0x01, 100));
            m_panel->on_panel_input_changed(words(0x00, 100));
            m_panel->on_panel_input_changed(words(0x02, 100));
            m_panel->on_panel_input_changed(words(0x00, 102));
        };
        {
            // Each run has a capture in a block of its own, so messages of the first can't count
            // against the second.
            LogCapture log;
            typeDigits();
            QVERIFY(log.contains(QStringLiteral("Key Key_Up pressed")));
            QVERIFY(log.contains(QStringLiteral("Rotary encoder turned")));
        }
        // Set by name through the property system, so a renamed property would not be noticed by
        // the compiler.
        m_panel->setProperty("keyLogSilent", true);
        m_recorder->lines.clear();
        {
            LogCapture log;
            typeDigits();
            // No debug message at all may appear, whatever its wording, which also covers the
            // encoder.
            QCOMPARE(log.messages(QtDebugMsg).size(), 0);
        }
        QVERIFY(m_recorder->lines.contains(QStringLiteral("press Key_Up")));
        QVERIFY(m_recorder->lines.contains(QStringLiteral("press Key_Right encoder")));
    }

    void dropsKeysWithoutARootObject()
    {
        // Nothing is loaded into this engine, so it has no window to send to. The recorder watches
        // only the panel from init, and its empty list shows that the key did not go to that
        // window instead.
        QQmlApplicationEngine empty;
        OperatorPanel panel(&empty);
        LogCapture log;
        panel.on_panel_input_changed(words(0x01));
        QVERIFY(log.contains(QStringLiteral("dropped: the user interface has no root object")));
        QVERIFY(m_recorder->lines.isEmpty());
    }

    // From the controller's registers to the user interface, wired as the server wires it.
    void deliversKeysReadFromTheController()
    {
        UnitTree tree;
        QVERIFY(tree.isValid());
        QTemporaryDir dir;
        FakeIoController fake(dir.filePath(QStringLiteral("ttyIoc")));
        QVERIFY(fake.isOpen());
        // Input register 4 carries the encoder and register 2 the keys. The encoder is set before
        // the controller starts, so 500 is the position it reads first; as a jump from 0 it gives
        // no clicks.
        fake.setInputRegister(4, 500);
        IoController controller(tree.node(Data::Tree::Paths::envDevicesIoc()), nullptr, nullptr, fake.portName());
        connect(controller.opPanel(), &IocOpPanel::keyboard_inc_encoder_modified, m_panel.get(),
            &OperatorPanel::on_panel_input_changed);
        connect(controller.opPanel(), &IocOpPanel::panelInputInvalidated, m_panel.get(),
            &OperatorPanel::onPanelInputInvalidated);
        // 0x04 is the Modbus function that reads input registers. Once such a request for address
        // 0 is seen, the controller is polling the region that holds keys and encoder.
        QTRY_VERIFY_WITH_TIMEOUT(!fake.frames(0x04, 0).isEmpty(), 2000);
        m_recorder->lines.clear();

        fake.setInputRegister(2, 0x40);
        // The time covers the hold of one second plus the delay until the changed register is
        // polled.
        runFor(1500);
        fake.setInputRegister(2, 0x00);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->lines.size(), 5, 500);
        // The wait above ends as soon as five lines are there. This pause lets surplus events
        // arrive before the exact comparison.
        runFor(200);
        QCOMPARE(m_recorder->lines,
            (QStringList { "keyPressed Key_Return", "held", "press Key_Menu", "release Key_Menu", "free" }));

        m_recorder->lines.clear();
        fake.setInputRegister(4, 503);
        // Three steps from 500 to 503, each a press and a release, make six lines.
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->lines.size(), 6, 500);
        runFor(200);
        QCOMPARE(m_recorder->lines,
            (QStringList { "press Key_Right encoder", "release Key_Right encoder", "press Key_Right encoder",
                "release Key_Right encoder", "press Key_Right encoder", "release Key_Right encoder" }));
    }
};

// A real window needs a GUI application, so the variant without one won't do here.
QTEST_MAIN(TestOperatorPanel)
#include "tst_operatorpanel.moc"
