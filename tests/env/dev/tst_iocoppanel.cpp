/*
 * Tests the operator panel from two sides. Some tests build an IocOpPanel on a bare IocRegions,
 * write register values into a region, emit its signals by hand and read the result back at once.
 * The others start an IoController on a unit tree and let it talk to a fake over a port in a
 * temporary directory. There, diagnosis flags travel to LED patterns, LED region words and finally
 * the fake's holding registers, while key words travel the opposite way from the fake's input
 * registers to the panel's signal.
 */
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/dev/IoController.h"
#include "env/dev/IocOpPanel.h"
#include "env/dev/IocRegions.h"
#include "support/FakeIoController.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using Env::Dev::IoController;
using Env::Dev::IocOpPanel;
using Env::Dev::IocRegion;
using Env::Dev::IocRegions;
using TestSupport::FakeIoController;
using TestSupport::LogCapture;
using TestSupport::UnitTree;
using Flag = std::optional<bool>;

// Lets an optional bool be a test data column and be read back by QFETCH. The macro has to stand
// at global scope, ahead of the first addColumn<Flag>().
Q_DECLARE_METATYPE(Flag)

namespace {

// Address of LED 0's first word in the fake's holding registers; the six LED words take 96 to 101.
constexpr int ledStart = 96;

// Stands in for one completed read. All three words are stored before the signal goes out, so the
// panel compares a complete set. Registers 0 and 1 are left as they are, and a test that needs
// them sets them beforehand.
void deliver(IocRegion *region, quint16 keys, quint16 second, quint16 encoder)
{
    region->setValue(IocOpPanel::keysIndex, keys);
    region->setValue(IocOpPanel::secondIndex, second);
    region->setValue(IocOpPanel::encoderIndex, encoder);
    emit region->InputUpdated();
}

// The words travel as the signal's first argument. The index must be below spy.count(), since at()
// does not check it in a release build.
IocOpPanel::panel_input panelInputAt(const QSignalSpy &spy, int index)
{
    return spy.at(index).at(0).value<IocOpPanel::panel_input>();
}

// Returned by value, so a list taken before a call can be compared with the registers after it.
QVector<quint16> ledRegisters(const IocRegion *region)
{
    return region->dataUnit().values();
}

// The six LED words in register order, two for each LED. For example, patterns 4, 3, 0 give
// 0x0000, 0x00FF, 0xFFFF, 0x0000, 0x0000, 0x0000. The words come from patternWords() itself; the
// literal table in writesThePatternWords_data() is what pins their values.
QVector<quint16> wordsOf(int led0, int led1, int led2)
{
    QVector<quint16> words;
    for (const int pattern : { led0, led1, led2 }) {
        const auto pair = IocOpPanel::patternWords(pattern);
        words << pair[0] << pair[1];
    }
    return words;
}

} // namespace

// QTest runs init() and cleanup() around each test function and again for each data row, so no row
// sees flags, registers or a controller left by another.
class TestIocOpPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeIoController> m_fake;
    // Null until a test calls startController(); the tests on a bare IocRegions never do.
    std::unique_ptr<IoController> m_controller;
    // The diagnosis node's own flags. Tests write them to drive the controller's LED selection.
    std::shared_ptr<Data::Tree::BoolProcessData> m_alarm;
    std::shared_ptr<Data::Tree::BoolProcessData> m_warning;
    std::shared_ptr<Data::Tree::BoolProcessData> m_operation;

    // The controller on the unit's tree, talking to the fake.
    void startController()
    {
        // A controller still held would be destroyed only after the new one is built, leaving two
        // on the same port for a moment. A test that starts a second one therefore resets
        // m_controller first.
        m_controller = std::make_unique<IoController>(m_tree->node(Data::Tree::Paths::envDevicesIoc()), nullptr,
            nullptr, m_fake->portName());
    }

    // Needs a started controller, as does ledRegion(); m_controller is dereferenced unchecked.
    IocOpPanel *panel() const { return m_controller->opPanel(); }
    IocRegion *ledRegion() const { return m_controller->regions()->led(); }

private slots:
    // logsTheNamedKeys() reads debug messages of this category, which have to be enabled to be
    // captured.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tavo.env.dev.IoController.debug=true")); }

    void init()
    {
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
        const auto diagnosis = m_tree->node(Data::Tree::Paths::diagnosis());
        QVERIFY(diagnosis);
        using Data::Tree::BoolProcessData;
        using Data::Tree::ParamClass;
        m_alarm = diagnosis->dataPoint<BoolProcessData>(ParamClass::LedAlarmActive);
        m_warning = diagnosis->dataPoint<BoolProcessData>(ParamClass::LedWarningActive);
        m_operation = diagnosis->dataPoint<BoolProcessData>(ParamClass::LedOperationActive);
        QVERIFY(m_alarm && m_warning && m_operation);
        m_dir = std::make_unique<QTemporaryDir>();
        // The fake has to exist before startController(), which takes the port name from it.
        m_fake = std::make_unique<FakeIoController>(m_dir->filePath(QStringLiteral("ttyIoc")));
        QVERIFY(m_fake->isOpen());
    }

    void cleanup()
    {
        // The controller goes first, because it works on a tree node and talks to the fake. The
        // directory outlives the fake whose port lies in it, and the tree goes last. Resetting
        // null pointers is harmless, so this also holds when init() stopped halfway.
        m_controller.reset();
        m_fake.reset();
        m_dir.reset();
        m_alarm.reset();
        m_warning.reset();
        m_operation.reset();
        m_tree.reset();
    }

    // Each read is compared with the last words; only a change of one of the three panel words
    // (registers 2 to 4) is announced.
    void announcesChangedPanelWords_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("encoder");
        QTest::addColumn<int>("otherRegister");
        QTest::addColumn<bool>("announced");

        // The rows are compared with an earlier read of 0x01, 7, 100. Each of the last three rows
        // changes exactly one panel word, so a word left out of the comparison makes its row fail.
        QTest::newRow("same words") << 0x01 << 7 << 100 << 0 << false;
        QTest::newRow("event words only") << 0x01 << 7 << 100 << 0x1234 << false;
        // 0x41 keeps the held bit 0x01 and adds 0x40.
        QTest::newRow("key bits") << 0x41 << 7 << 100 << 0 << true;
        QTest::newRow("second word alone") << 0x01 << 8 << 100 << 0 << true;
        QTest::newRow("encoder") << 0x01 << 7 << 101 << 0 << true;
    }

    void announcesChangedPanelWords()
    {
        QFETCH(int, keys);
        QFETCH(int, second);
        QFETCH(int, encoder);
        QFETCH(int, otherRegister);
        QFETCH(bool, announced);

        IocRegions regions;
        IocOpPanel panel(&regions);
        IocRegion *region = regions.eventDiKeyboard();
        QSignalSpy spy(&panel, &IocOpPanel::keyboard_inc_encoder_modified);
        // The panel words start at 0: an all-zero first read is no change.
        deliver(region, 0, 0, 0);
        QCOMPARE(spy.count(), 0);
        // The baseline for the row's words, and itself the first announcement.
        deliver(region, 0x01, 7, 100);
        QCOMPARE(spy.count(), 1);

        // Set before deliver() emits, so these two words belong to the same read as the row's
        // panel words.
        region->setValue(0, quint16(otherRegister));
        region->setValue(1, quint16(otherRegister));
        deliver(region, quint16(keys), quint16(second), quint16(encoder));
        QCOMPARE(spy.count(), announced ? 2 : 1);
        // Without a second announcement the last entry is still the baseline, hence the expected
        // 0x01, 7 and 100.
        const IocOpPanel::panel_input last = panelInputAt(spy, spy.count() - 1);
        QCOMPARE(int(last.keys), announced ? keys : 0x01);
        QCOMPARE(int(last.second), announced ? second : 7);
        QCOMPARE(int(last.encoder), announced ? encoder : 100);
    }

    // A lost link releases the keys but keeps the encoder; a key still held when reading
    // resumes is announced again.
    void forgetsTheKeysWhenTheLinkIsLost()
    {
        IocRegions regions;
        IocOpPanel panel(&regions);
        IocRegion *region = regions.eventDiKeyboard();
        QSignalSpy words(&panel, &IocOpPanel::keyboard_inc_encoder_modified);
        QSignalSpy invalidated(&panel, &IocOpPanel::panelInputInvalidated);
        deliver(region, 0x40, 0, 200);

        emit region->InputInvalidated();
        QCOMPARE(invalidated.count(), 1);
        QCOMPARE(panel.panelInput().keys, quint16(0));
        QCOMPARE(panel.panelInput().encoder, quint16(200));

        // The same words as before the loss. They count as a change only because the stored keys
        // went back to 0. The total of two also shows that the loss itself sent no word signal.
        deliver(region, 0x40, 0, 200);
        QCOMPARE(words.count(), 2);
        QCOMPARE(panelInputAt(words, 1).keys, quint16(0x40));
        // Another region's loss is not the panel's.
        emit regions.analogInputValues()->InputInvalidated();
        QCOMPARE(invalidated.count(), 1);
    }

    void writesThePatternWords_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");

        // The row index is the pattern number, the columns are the LED's first and second word.
        // With a larger patternCount the missing rows would be filled with zeros, so a new pattern
        // needs its row here.
        const int table[IocOpPanel::patternCount][2]
            = { { 0x0000, 0x0000 }, { 0x0000, 0xFFFF }, { 0xFFFF, 0xFFFF }, { 0xFFFF, 0x0000 }, { 0x0000, 0x00FF },
                  { 0x00FF, 0x00FF }, { 0x00FF, 0x0000 }, { 0x0000, 0x0101 }, { 0x0101, 0x0101 }, { 0x0101, 0x0000 } };
        for (int pattern = 0; pattern < IocOpPanel::patternCount; ++pattern) {
            QTest::addRow("pattern %d", pattern) << pattern << table[pattern][0] << table[pattern][1];
        }
    }

    // Register 2n and 2n+1 of the LED region hold the words of LED n; the region is marked for
    // writing only when a register changed.
    void writesThePatternWords()
    {
        QFETCH(int, pattern);
        QFETCH(int, first);
        QFETCH(int, second);

        IocRegions regions;
        IocOpPanel panel(&regions);
        IocRegion *region = regions.led();
        // Built with LED 0 on pattern 4, the others on 0.
        QCOMPARE(ledRegisters(region), (QVector<quint16> { 0, 0x00FF, 0, 0, 0, 0 }));
        QVERIFY(region->updatePending());

        for (int led = 0; led < IocOpPanel::ledCount; ++led) {
            const QVector<quint16> before = ledRegisters(region);
            // Cleared so that the flag afterwards tells only about the next call.
            region->setUpdatePending(false);
            panel.setLedPattern(led, pattern);
            QCOMPARE(panel.ledPattern(led), pattern);
            // Starting from the old registers also checks that the other LEDs keep their words.
            // For LED 1 only entries 2 and 3 are replaced.
            QVector<quint16> expected = before;
            expected[2 * led] = quint16(first);
            expected[2 * led + 1] = quint16(second);
            QCOMPARE(ledRegisters(region), expected);
            // Not every first call is a change: pattern 4 on LED 0 and pattern 0 on LEDs 1 and 2
            // repeat what construction left, so the region must stay unmarked.
            QCOMPARE(region->updatePending(), expected != before);

            region->setUpdatePending(false);
            panel.setLedPattern(led, pattern);
            QVERIFY(!region->updatePending());
        }
    }

    void refusesUnknownLedsAndPatterns_data()
    {
        QTest::addColumn<int>("led");
        QTest::addColumn<int>("pattern");
        // The values lie directly outside the valid ranges, 0 to 2 for LEDs and 0 to 9 for
        // patterns. The other argument is valid, so each row has a single reason for refusal.
        QTest::newRow("LED 3") << 3 << 2;
        QTest::newRow("LED -1") << -1 << 2;
        QTest::newRow("pattern 10") << 1 << 10;
        QTest::newRow("pattern -1") << 1 << -1;
    }

    void refusesUnknownLedsAndPatterns()
    {
        QFETCH(int, led);
        QFETCH(int, pattern);

        IocRegions regions;
        IocOpPanel panel(&regions);
        // Construction leaves the region marked, which would hide whether the refused call marked
        // it.
        regions.led()->setUpdatePending(false);
        const QVector<quint16> before = ledRegisters(regions.led());
        LogCapture log;
        panel.setLedPattern(led, pattern);
        QCOMPARE(ledRegisters(regions.led()), before);
        QVERIFY(!regions.led()->updatePending());
        QCOMPARE(log.messages(QtWarningMsg).size(), 1);
        QCOMPARE(panel.ledPattern(1), 0);
    }

    // The controller's LED selection from the diagnosis flags: LED 1 shows the alarm, else the
    // warning; LED 0 the operation message, with its own pattern for false or empty; LED 2 is
    // not used.
    void selectsTheLedPatterns_data()
    {
        QTest::addColumn<Flag>("alarm");
        QTest::addColumn<Flag>("warning");
        QTest::addColumn<Flag>("operation");
        QTest::addColumn<int>("led0");
        QTest::addColumn<int>("led1");

        // A flag without content, as opposed to one that is false.
        const Flag empty;
        QTest::newRow("all empty") << empty << empty << empty << 1 << 0;
        QTest::newRow("all false") << Flag(false) << Flag(false) << Flag(false) << 1 << 0;
        QTest::newRow("alarm") << Flag(true) << Flag(false) << empty << 1 << 3;
        QTest::newRow("alarm and warning") << Flag(true) << Flag(true) << Flag(true) << 4 << 3;
        QTest::newRow("warning only") << Flag(false) << Flag(true) << Flag(false) << 1 << 2;
        QTest::newRow("warning, alarm empty") << empty << Flag(true) << empty << 1 << 2;
        QTest::newRow("operation") << empty << empty << Flag(true) << 4 << 0;
    }

    void selectsTheLedPatterns()
    {
        QFETCH(Flag, alarm);
        QFETCH(Flag, warning);
        QFETCH(Flag, operation);
        QFETCH(int, led0);
        QFETCH(int, led1);

        // Selected at construction from the flags as they stand ...
        m_alarm->setContent(alarm);
        m_warning->setContent(warning);
        m_operation->setContent(operation);
        startController();
        QCOMPARE(panel()->ledPattern(0), led0);
        QCOMPARE(panel()->ledPattern(1), led1);
        QCOMPARE(panel()->ledPattern(2), 0);
        QCOMPARE(ledRegisters(ledRegion()), wordsOf(led0, led1, 0));
        QVERIFY(ledRegion()->updatePending());
        // ... and the controller gets the six words with the first update pass, long before
        // the region's own period.
        QTRY_VERIFY_WITH_TIMEOUT(!m_fake->frames(0x10, ledStart).isEmpty(), 1500);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(m_fake->holdingRegister(ledStart + i), wordsOf(led0, led1, 0).at(i));
        // The old controller must be gone before the flags are emptied, so that the next one
        // starts from empty flags.
        m_controller.reset();

        // Followed when the flags change after construction.
        m_alarm->setContent(std::nullopt);
        m_warning->setContent(std::nullopt);
        m_operation->setContent(std::nullopt);
        startController();
        QCOMPARE(ledRegisters(ledRegion()), wordsOf(1, 0, 0));
        // The flags arrive one at a time and only the end state is checked. With alarm and warning
        // both true, LED 1 goes to 3 on the alarm and stays there when the warning follows.
        m_alarm->setContent(alarm);
        m_warning->setContent(warning);
        m_operation->setContent(operation);
        QCOMPARE(panel()->ledPattern(0), led0);
        QCOMPARE(panel()->ledPattern(1), led1);
        QCOMPARE(ledRegisters(ledRegion()), wordsOf(led0, led1, 0));
    }

    // Only a change of a register marks the region; the alarm keeps LED 1 whatever the warning
    // does, and LED 1 falls back to the warning when the alarm goes.
    void marksTheLedRegionOnlyOnChange()
    {
        m_alarm->setContent(true);
        m_warning->setContent(true);
        startController();
        QCOMPARE(panel()->ledPattern(1), 3);

        ledRegion()->setUpdatePending(false);
        m_warning->setContent(false);
        m_warning->setContent(true);
        // Empty and false both give LED 0 pattern 1, so this changes no register.
        m_operation->setContent(false);
        QVERIFY(!ledRegion()->updatePending());

        // Going from pattern 3 to 2 alters only LED 1's second word, from 0x0000 to 0xFFFF, which
        // is enough to mark the region.
        m_alarm->setContent(false);
        QCOMPARE(panel()->ledPattern(1), 2);
        QVERIFY(ledRegion()->updatePending());
        QTRY_COMPARE_WITH_TIMEOUT(m_fake->holdingRegister(ledStart + 2), quint16(0xFFFF), 1500);
        QCOMPARE(m_fake->holdingRegister(ledStart + 3), quint16(0xFFFF));
    }

    void logsTheNamedKeys_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<QString>("message");
        QTest::newRow("OK") << 0x40 << QStringLiteral("Keyboard OK");
        QTest::newRow("BACK") << 0x04 << QStringLiteral("Keyboard BACK");
        QTest::newRow("HOME") << 0x08 << QStringLiteral("Keyboard HOME");
        // Only three keys are logged by name, and only when pressed alone. Another key, or a
        // combination such as 0x48 (0x40 with 0x08), is logged as NONE.
        QTest::newRow("Up") << 0x01 << QStringLiteral("Keyboard NONE");
        QTest::newRow("OK and HOME") << 0x48 << QStringLiteral("Keyboard NONE");
    }

    void logsTheNamedKeys()
    {
        QFETCH(int, keys);
        QFETCH(QString, message);

        startController();
        IocRegion *region = m_controller->regions()->eventDiKeyboard();
        deliver(region, 0, 0, 0);
        LogCapture log;
        deliver(region, quint16(keys), 0, 0);
        // The release is a change too and logs NONE, so the "Up" row expects that text twice.
        deliver(region, 0, 0, 0);
        const auto messages = log.messages(QtDebugMsg, QStringLiteral("tavo.env.dev.IoController"));
        QStringList texts;
        // Other messages of the category are passed over.
        for (const LogCapture::Message &entry : messages) {
            if (entry.text.startsWith(QLatin1String("Keyboard")))
                texts << entry.text;
        }
        QCOMPARE(texts, (QStringList { message, QStringLiteral("Keyboard NONE") }));
    }

    // Key words reach the panel from the controller's registers through the scheduler.
    void announcesKeysReadFromTheController()
    {
        startController();
        QSignalSpy spy(panel(), &IocOpPanel::keyboard_inc_encoder_modified);
        // Waits until reading has begun, so the key arrives as a change during running operation.
        QTRY_VERIFY_WITH_TIMEOUT(!m_fake->frames(0x04, 0).isEmpty(), 1500);
        m_fake->setInputRegister(2, 0x20);
        // 513 is 0x0201; with its bytes swapped it would arrive as 258 and fail the comparison.
        m_fake->setInputRegister(4, 513);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 500);
        QCOMPARE(panelInputAt(spy, 0).keys, quint16(0x20));
        QCOMPARE(panelInputAt(spy, 0).encoder, quint16(513));
    }
};

// Provides an event loop without a GUI, which the waiting tests need. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestIocOpPanel)
#include "tst_iocoppanel.moc"
