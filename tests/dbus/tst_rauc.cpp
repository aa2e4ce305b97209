// The RAUC client against a fake update service on a private bus: the booted slot, the operation
// and progress it follows, the completion, a late or missing service.

#include "dbus/SystemBus.h"
#include "dbus/rauc/Rauc.h"
#include "dbus/rauc/RaucProgress.h"
#include "support/DBusFake.h"
#include "support/EventLoopWait.h"
#include "support/LogCapture.h"
#include "support/PrivateSystemBus.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using DBus::Rauc::Rauc;
using DBus::Rauc::RaucProgress;
using DBus::Rauc::RaucSlotStatus;
using DBus::Rauc::RaucSlotStatusArray;

namespace {

// Matched exactly, including case: otherProperties sends the same change under an interface ending
// in a lower-case "installer" and expects the client to ignore it.
const QString installer = QStringLiteral("de.pengutronix.rauc.Installer");
// Upper bound for one wait, not a delay. It has to stay above the 3000 ms by which lateAnswer
// holds back the fake's reply.
constexpr int waitMs = 5000;
// Sent after the signals under test: once it arrives, the earlier ones have been handled.
constexpr int syncResult = -99;

RaucSlotStatus slot(const QString &name, const QVariantMap &status)
{
    return { name, status };
}

} // namespace

// The test functions share one bus and one fake, and Qt Test runs them in the order they are
// declared, so noService, which destroys the fake, has to stay at the end. Each test builds its
// own Rauc, so no client state carries over. init() does not set the slot status; a test that
// depends on it sends SetSlotStatus itself.
class TestRauc : public QObject
{
    Q_OBJECT

private:
    // Declared before m_fake because members are destroyed in reverse order: the fake, built on a
    // reference to this bus, goes first.
    std::unique_ptr<TestSupport::PrivateSystemBus> m_bus;
    std::unique_ptr<TestSupport::DBusFake> m_fake;

    // True only for a regular method reply. An error reply gives false, so a QVERIFY around it
    // stops the test at the failed request.
    bool control(const QString &method, const QVariantList &arguments = {}) const
    {
        return m_fake->control(method, arguments).type() == QDBusMessage::ReplyMessage;
    }

    bool emitChanged(const QString &interface, const QVariantMap &changed) const
    {
        return control(QStringLiteral("EmitPropertiesChanged"), { interface, changed });
    }

    // Waits until the client has handled every signal the fake sent so far.
    bool sync(Rauc &rauc) const
    {
        // The spy exists before the fake is asked to emit, so the marker cannot slip past it.
        QSignalSpy completed(&rauc, &Rauc::completed);
        if (!control(QStringLiteral("EmitCompleted"), { syncResult }))
            return false;
        // Compares the last completion with the marker, so a completion with another result does
        // not end the wait. The isEmpty() test comes first because constLast() needs an element.
        return TestSupport::EventLoopWait::runUntil(
            [&completed]() { return !completed.isEmpty() && completed.constLast().constFirst().toInt() == syncResult; },
            waitMs);
    }

private slots:
    void initTestCase()
    {
        // The order matters: the bus has an address to pass on once it runs, and that address is
        // set before a test constructs a client. The types are registered before the tests send
        // slot lists and progress values, which Qt D-Bus cannot marshal otherwise.
        m_bus = std::make_unique<TestSupport::PrivateSystemBus>();
        QVERIFY(m_bus->start());
        DBus::SystemBus::setAddress(m_bus->address());
        DBus::Rauc::registerDBusTypes();
        // Rauc::Operation is left to the client itself: operationThroughTheQueue shows that it registers it.
        m_fake = std::make_unique<TestSupport::DBusFake>(*m_bus, QStringLiteral("rauc_fake.py"),
            QStringLiteral("de.pengutronix.rauc"));
        QVERIFY(m_fake->start());
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.dbus.rauc.debug=true"));
    }

    // Runs before each test function and each data row. It removes the answer delay that
    // lateAnswer sets, and clears the recorded calls so that currentBootname can expect exactly
    // one GetSlotStatus per row.
    void init()
    {
        QVERIFY(control(QStringLiteral("SetAnswer"), { 0, false }));
        QVERIFY(m_fake->clearCalls());
    }

    void currentBootname_data()
    {
        QTest::addColumn<RaucSlotStatusArray>("slotStatus");
        QTest::addColumn<QString>("bootname");

        const QVariantMap inactiveA { { QStringLiteral("state"), QStringLiteral("inactive") },
            { QStringLiteral("bootname"), QStringLiteral("A") } };
        const QVariantMap bootedB { { QStringLiteral("state"), QStringLiteral("booted") },
            { QStringLiteral("bootname"), QStringLiteral("B") } };
        const QVariantMap bootedWithoutName { { QStringLiteral("state"), QStringLiteral("booted") } };
        QTest::newRow("second slot booted") << RaucSlotStatusArray { slot(QStringLiteral("rootfs.0"), inactiveA),
            slot(QStringLiteral("rootfs.1"), bootedB) }
                                            << QStringLiteral("B");
        QTest::newRow("none booted") << RaucSlotStatusArray { slot(QStringLiteral("rootfs.0"), inactiveA) }
                                     << QString();
        // A booted slot without a name counts like no booted slot: the test expects an empty name
        // and the same "no RAUC slot" message.
        QTest::newRow("booted without boot name")
            << RaucSlotStatusArray { slot(QStringLiteral("rootfs.0"), bootedWithoutName) } << QString();
        QTest::newRow("no slots") << RaucSlotStatusArray {} << QString();
    }

    void currentBootname()
    {
        QFETCH(RaucSlotStatusArray, slotStatus);
        QFETCH(QString, bootname);
        // Set before the client exists, because constructing Rauc is enough to request the slot
        // status; the test makes no call for it.
        QVERIFY(control(QStringLiteral("SetSlotStatus"), { QVariant::fromValue(slotStatus) }));
        TestSupport::LogCapture log;
        Rauc rauc;
        QSignalSpy answered(&rauc, &Rauc::currentBootnameChanged);
        // The signal is expected in the rows with an empty name too, so it announces that the
        // answer was handled, not that the name differs from before.
        QVERIFY(answered.wait(waitMs));
        QCOMPARE(m_fake->calls(QStringLiteral("GetSlotStatus")).size(), 1);
        QCOMPARE(rauc.currentBootname(), bootname);
        // Holds in both directions: the message must appear in the three rows without a name and
        // must be absent for "B".
        QCOMPARE(log.contains(QStringLiteral("no RAUC slot is marked as \"booted\"")), bootname.isEmpty());
        QVERIFY(!log.contains(QStringLiteral("error reading GetSlotStatus")));
    }

    // Before anything else in this process names the type: a receiver behind the event queue
    // (an object of another thread) gets the operation too.
    void operationThroughTheQueue()
    {
        Rauc rauc;
        QObject receiver;
        QList<Rauc::Operation> received;
        // A queued connection stores a copy of the argument in an event, which requires the type
        // to be known to Qt's meta-type system. A direct connection would not exercise that.
        connect(
            &rauc, &Rauc::operationChanged, &receiver,
            [&received](Rauc::Operation operation) { received << operation; }, Qt::QueuedConnection);
        QVERIFY(emitChanged(installer, { { QStringLiteral("Operation"), QStringLiteral("installing") } }));
        QVERIFY(sync(rauc));
        // sync() can return while the queued call is still pending, so the comparison is retried
        // while events run.
        QTRY_COMPARE(received, QList<Rauc::Operation> { Rauc::Installing });
    }

    void operation()
    {
        Rauc rauc;
        QSignalSpy changed(&rauc, &Rauc::operationChanged);
        QCOMPARE(rauc.operation(), Rauc::Idle);

        const QVariantMap installing { { QStringLiteral("Operation"), QStringLiteral("installing") } };
        QVERIFY(emitChanged(installer, installing));
        // Repeats the same value on purpose: two changes to "installing" must give a single
        // operationChanged.
        QVERIFY(emitChanged(installer, installing));
        QVERIFY(sync(rauc));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.constFirst().constFirst().value<Rauc::Operation>(), Rauc::Installing);

        // Exact and case-sensitive; a value of the wrong type reads as an unknown text.
        QVERIFY(emitChanged(installer, { { QStringLiteral("Operation"), QStringLiteral("idle") } }));
        QVERIFY(emitChanged(installer, { { QStringLiteral("Operation"), QStringLiteral("Idle") } }));
        QVERIFY(emitChanged(installer, { { QStringLiteral("Operation"), QStringLiteral("installing") } }));
        QVERIFY(emitChanged(installer, { { QStringLiteral("Operation"), 7 } }));
        QVERIFY(sync(rauc));
        // One signal from above plus four here: "idle" gives Idle, "Idle" gives Unknown,
        // "installing" gives Installing and 7 gives Unknown. The "installing" in between separates
        // the two Unknown values, so the second one is a change again.
        QCOMPARE(changed.size(), 5);
        QCOMPARE(changed.at(1).constFirst().value<Rauc::Operation>(), Rauc::Idle);
        QCOMPARE(changed.at(2).constFirst().value<Rauc::Operation>(), Rauc::Unknown);
        QCOMPARE(changed.at(4).constFirst().value<Rauc::Operation>(), Rauc::Unknown);
    }

    void progress()
    {
        Rauc rauc;
        QSignalSpy percentage(&rauc, &Rauc::progressPercentageChanged);
        QSignalSpy message(&rauc, &Rauc::progressMessageChanged);

        QVERIFY(emitChanged(installer,
            { { QStringLiteral("Progress"), QVariant::fromValue(RaucProgress { 40, "x", 1 }) } }));
        QVERIFY(sync(rauc));
        QCOMPARE(rauc.progressPercentage(), 40);
        QCOMPARE(rauc.progressMessage(), QStringLiteral("x"));

        // A deeper step changes the percentage and leaves the message shown.
        QVERIFY(emitChanged(installer,
            { { QStringLiteral("Progress"), QVariant::fromValue(RaucProgress { 45, "y", 4 }) } }));
        QVERIFY(sync(rauc));
        QCOMPARE(rauc.progressPercentage(), 45);
        QCOMPARE(rauc.progressMessage(), QStringLiteral("x"));
        // The percentage went to 40 and then 45, two signals; the message was set to "x" once, and
        // "y" at depth 4 added none.
        QCOMPARE(percentage.size(), 2);
        QCOMPARE(message.size(), 1);

        // A value of the wrong type gives zero and an empty message.
        QVERIFY(emitChanged(installer, { { QStringLiteral("Progress"), QStringLiteral("half") } }));
        QVERIFY(sync(rauc));
        QCOMPARE(rauc.progressPercentage(), 0);
        QCOMPARE(rauc.progressMessage(), QString());
    }

    void operationBeforeProgress()
    {
        Rauc rauc;
        QStringList order;
        connect(&rauc, &Rauc::operationChanged, this, [&order]() { order << QStringLiteral("operation"); });
        connect(&rauc, &Rauc::progressPercentageChanged, this, [&order]() { order << QStringLiteral("progress"); });
        // Both properties travel in one change, and a listener must learn of the new operation
        // before the percentage that goes with it.
        QVERIFY(emitChanged(installer,
            { { QStringLiteral("Progress"), QVariant::fromValue(RaucProgress { 10, "a", 1 }) },
                { QStringLiteral("Operation"), QStringLiteral("installing") } }));
        QVERIFY(sync(rauc));
        QCOMPARE(order, (QStringList { QStringLiteral("operation"), QStringLiteral("progress") }));
    }

    void otherProperties()
    {
        Rauc rauc;
        QSignalSpy changed(&rauc, &Rauc::operationChanged);
        TestSupport::LogCapture log;
        QVERIFY(emitChanged(installer, { { QStringLiteral("LastError"), QStringLiteral("boom") } }));
        // Had the client accepted this interface, Operation would raise the signal count to 1 and
        // Other would add a second warning. The counts 0 and 1 below rule out both.
        QVERIFY(emitChanged(QStringLiteral("de.pengutronix.rauc.installer"),
            { { QStringLiteral("Operation"), QStringLiteral("installing") }, { QStringLiteral("Other"), 1 } }));
        QVERIFY(sync(rauc));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.dbus.rauc")).size(), 1);
        QVERIFY(log.contains(QStringLiteral("Unknown property: \"LastError\"")));
    }

    void completed()
    {
        Rauc rauc;
        QSignalSpy completed(&rauc, &Rauc::completed);
        QVERIFY(control(QStringLiteral("EmitCompleted"), { 0 }));
        QVERIFY(completed.wait(waitMs));
        QCOMPARE(completed.constFirst().constFirst().toInt(), 0);
    }

    // Only 0 means success; a positive and a negative result both count as failure.
    void installationSuccessful_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("successful");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("-1") << -1 << false;
    }

    void installationSuccessful()
    {
        QFETCH(int, result);
        QFETCH(bool, successful);
        QVERIFY(control(QStringLiteral("SetSlotStatus"), { QVariant::fromValue(RaucSlotStatusArray {}) }));
        Rauc rauc;
        QCOMPARE(rauc.installationSuccessful(result), successful);
    }

    // The construction does not wait for the answer; a late one is logged once its bound passed.
    void lateAnswer()
    {
        // The reply comes after 3000 ms while the client below allows 200 ms, so the request must
        // fail first, well within waitMs.
        QVERIFY(control(QStringLiteral("SetAnswer"), { 3000, false }));
        TestSupport::LogCapture log;
        Rauc rauc(200);
        QSignalSpy answered(&rauc, &Rauc::currentBootnameChanged);
        // Checked before the event loop runs again: the constructor returned without having waited
        // out the bound.
        QCOMPARE(log.count(QStringLiteral("error reading GetSlotStatus: ")), 0);
        // currentBootnameChanged also follows a failed request, with the name left empty.
        QVERIFY(answered.wait(waitMs));
        QCOMPARE(log.count(QStringLiteral("error reading GetSlotStatus: ")), 1);
        QCOMPARE(rauc.currentBootname(), QString());
        // A service that answers too late still counts as found. This separates the case from
        // noService, which logs the same error.
        QVERIFY(rauc.serviceFound());
    }

    // Last: it stops the fake.
    void noService()
    {
        // Destroying the fake takes the service off the bus before the client is constructed.
        m_fake.reset();
        TestSupport::LogCapture log;
        Rauc rauc(waitMs);
        QSignalSpy answered(&rauc, &Rauc::currentBootnameChanged);
        QVERIFY(answered.wait(waitMs));
        QCOMPARE(log.count(QStringLiteral("error reading GetSlotStatus: ")), 1);
        QCOMPARE(rauc.currentBootname(), QString());
        QVERIFY(!rauc.serviceFound());
    }
};

// Provides a QCoreApplication, whose event loop the spies and D-Bus signals need, without
// requiring a display.
QTEST_GUILESS_MAIN(TestRauc)
#include "tst_rauc.moc"
