/*
 * Feeds status words into the system control region and checks what IocSysCtrl makes of them. The
 * first word delivered to a new instance is consumed: it is recorded as the reset cause, cleared
 * in the region and marked for writing back. Later words stay in the region and are decoded into
 * validity, reset code and boot mode. A test of the decoding therefore has to deliver one word
 * beforehand.
 */
#include "../../data/evt/EventLogCopy.h"
#include "../../data/system/SystemTree.h"
#include "data/evt/Event.h"
#include "data/evt/EventManager.h"
#include "data/tree/Paths.h"
#include "data/tree/process/EnumProcessData.h"
#include "env/dev/IocRegions.h"
#include "env/dev/IocSysCtrl.h"

#include <QSignalSpy>
#include <QTest>

using Env::Dev::IocRegion;
using Env::Dev::IocRegions;
using Env::Dev::IocSysCtrl;

namespace {

// The system control region starts at holding register 3, so index 2 is register 5.
constexpr int statusIndex = 2; // holding register 5

// Stands in for a completed read: store the word, then announce it. The signal goes out even if
// the word is unchanged, since the result of setValue is ignored.
void deliver(IocRegion *region, quint16 status)
{
    region->setValue(statusIndex, status);
    emit region->InputUpdated();
}

} // namespace

class TestIocSysCtrl : public QObject
{
    Q_OBJECT

private slots:
    // The reset record takes the first status and has it acknowledged: the cleared word goes
    // back to the controller with the whole region, once per process start.
    void acknowledgesTheFirstStatusOnce()
    {
        IocRegions regions;
        // Without a tree node and an event manager nothing can be recorded; the handling of the
        // register works all the same.
        IocSysCtrl sysCtrl(nullptr, &regions, nullptr);
        IocRegion *region = regions.systemControl();
        // Cleared first, so that the flag found set below can only come from the acknowledgement.
        region->setUpdatePending(false);
        QSignalSpy refreshed(&sysCtrl, &IocSysCtrl::regionRefreshed);

        deliver(region, 0x00D5);
        // The refresh is announced for the acknowledged status as well, not only for those that
        // are decoded.
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(region->value(statusIndex), quint16(0));
        QVERIFY(region->updatePending());
        // The cleared word has no valid bit, so the code and the boot mode read -1 although 0x00D5
        // was delivered.
        QVERIFY(!sysCtrl.resetStatusValid());
        QCOMPARE(sysCtrl.resetEvent(), -1);
        QCOMPARE(sysCtrl.bootMode(), -1);
        // The other registers of the region are written back as they were read.
        QCOMPARE(region->value(0), IocRegion::presetValue);

        region->setUpdatePending(false);
        deliver(region, 0x00D5);
        QCOMPARE(refreshed.count(), 2);
        // 0x00D5 is 1101 0101 in binary: bit 7 marks the status valid, bits 4 to 6 give boot mode
        // 5 and the low bits reset code 5.
        QCOMPARE(sysCtrl.resetEvent(), 5);
        QCOMPARE(region->value(statusIndex), quint16(0x00D5));
        QVERIFY(!region->updatePending());
    }

    // The first status becomes the unit's reset cause and its momentary event.
    void recordsTheResetCause_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("cause");
        QTest::addColumn<int>("eventClass");
        // Code 5 has a cause of its own. Code 7 has none and a word without bit 7 is no status, so
        // both end in the same general cause, 1, with event class 105.
        QTest::newRow("Modbus watchdog of the controller") << 0x0085 << 4 << 108;
        QTest::newRow("unknown code") << 0x0087 << 1 << 105;
        QTest::newRow("no valid status") << 0x0005 << 1 << 105;
    }

    void recordsTheResetCause()
    {
        QFETCH(int, word);
        QFETCH(int, cause);
        QFETCH(int, eventClass);
        SystemTree tree;
        EventLogCopy log;
        Data::Evt::EventManager events(log.file(), EventLogCopy::defaultFile());
        IocRegions regions;
        IocSysCtrl sysCtrl(tree.node(Data::Tree::Paths::envDevicesIoc()), &regions, &events);

        // The very first delivery is the one recorded, so no word goes ahead of it here.
        deliver(regions.systemControl(), quint16(word));
        const auto record = tree.node(Data::Tree::Paths::systemSystemResetEvent())
                                ->dataPoint<Data::Tree::EnumProcessData>(Data::Tree::ParamClass::SystemResetEvent);
        QVERIFY(record);
        // Compared as an optional, so a record that was never written fails instead of passing for
        // some number.
        QCOMPARE(record->content(), std::optional<int>(cause));
        QCOMPARE(events.rowCount(), 1);
        const auto *event
            = events.data(events.index(0), Data::Evt::EventManager::EventRole).value<Data::Evt::Event *>();
        QVERIFY(event);
        QCOMPARE(int(event->eventClass()->entryId()), eventClass);
    }

    void decodesTheStatusWord_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("bootMode");
        QTest::addColumn<int>("rewritten");

        QTest::newRow("0x0083") << 0x0083 << true << 3 << 0 << 0x0083;
        QTest::newRow("0x00D5") << 0x00D5 << true << 5 << 5 << 0x00D5;
        QTest::newRow("0x0055 (no status)") << 0x0055 << false << -1 << -1 << 0;
        QTest::newRow("0x00F7") << 0x00F7 << true << 7 << 7 << 0x00F7;
        // The high byte plays no part: 0xFF80 is valid with code 0 and boot mode 0, and is written
        // back as 0x0080.
        QTest::newRow("high byte set") << 0xFF80 << true << 0 << 0 << 0x0080;
    }

    void decodesTheStatusWord()
    {
        QFETCH(int, word);
        QFETCH(bool, valid);
        QFETCH(int, code);
        QFETCH(int, bootMode);
        QFETCH(int, rewritten);

        IocRegions regions;
        IocSysCtrl sysCtrl(nullptr, &regions, nullptr);
        IocRegion *region = regions.systemControl();
        deliver(region, 0x0081); // taken and acknowledged by the reset record

        deliver(region, quint16(word));
        QCOMPARE(sysCtrl.resetStatusValid(), valid);
        QCOMPARE(sysCtrl.resetEvent(), code);
        QCOMPARE(sysCtrl.bootMode(), bootMode);

        region->setUpdatePending(false);
        // The word is put together from the decoded status, not copied from the last read: 0x0055
        // lacks bit 7 and gives 0.
        sysCtrl.writeResetStatus();
        QCOMPARE(region->value(statusIndex), quint16(rewritten));
        QVERIFY(region->updatePending());
    }
};

QTEST_GUILESS_MAIN(TestIocSysCtrl)
#include "tst_iocsysctrl.moc"
