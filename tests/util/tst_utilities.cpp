/*
 * Tests small helpers that do not depend on each other: a counter that sums up the increases of a
 * source value, the text form of a version, an owner of a signal connection, a reader for part of
 * a file and owners of udev handles. The tests of the owners let them go out of scope and then
 * check what is left of the connection or the reference.
 */
#include "util/DeltaCounter.h"
#include "util/Disconnector.h"
#include "util/ReadFile.h"
#include "util/SemVer.h"
#include "util/UdevHandle.h"

#include <QTemporaryDir>
#include <QTest>

#include <limits>

using Counts = QList<std::optional<qint64>>;
// Lets the lists of optional values travel through the test data table, which stores them in a
// QVariant.
Q_DECLARE_METATYPE(Counts)

class Emitter : public QObject
{
    Q_OBJECT
signals:
    void fired();
};

class TestUtilities : public QObject
{
    Q_OBJECT

private slots:
    void deltaCounter_data()
    {
        const auto none = std::optional<qint64>();
        const qint64 max = std::numeric_limits<qint64>::max();
        QTest::addColumn<Counts>("values");
        QTest::addColumn<qint64>("total");
        QTest::newRow("first value is only a base") << Counts { 42 } << qint64(0);
        // From 100 to 105 counts 5, the drop to 3 counts nothing, and from 3 to 10 counts 7, which
        // makes 12.
        QTest::newRow("a drop only moves the base") << Counts { 100, 105, 3, 10 } << qint64(12);
        // The step from 105 to 110 is not counted, because the missing value between them discards
        // the old base.
        QTest::newRow("a lost source makes a new base") << Counts { 100, 105, none, 110 } << qint64(5);
        QTest::newRow("repeated value counts nothing") << Counts { 7, 7, 7 } << qint64(0);
        QTest::newRow("empty before the first value") << Counts { none, 10, 11 } << qint64(1);
        // The first step brings the total to the maximum. The drop by one moves the base, and the
        // last increase of 1 no longer fits, so the total becomes 0.
        QTest::newRow("overflowing total restarts at zero") << Counts { 0, max, max - 1, max } << qint64(0);
        // The difference would be twice the maximum, which a qint64 cannot hold.
        QTest::newRow("difference too large is a restart") << Counts { -max, max } << qint64(0);
    }

    void deltaCounter()
    {
        QFETCH(Counts, values);
        QFETCH(qint64, total);
        Util::DeltaCounter counter;
        for (const auto &v : values)
            counter.update(v);
        QCOMPARE(counter.absCount(), total);
    }

    void deltaCounterResetKeepsTheBase()
    {
        Util::DeltaCounter counter;
        counter.update(10);
        counter.update(15);
        counter.reset();
        QCOMPARE(counter.absCount(), Util::DeltaCounter::defaultAbsCount);
        // Counted from the base 15 that was set before the reset. If the reset had dropped the
        // base, 18 would only become the new one and add nothing.
        counter.update(18);
        QCOMPARE(counter.absCount(), qint64(3));
    }

    void semVerAsString_data()
    {
        QTest::addColumn<QString>("preRelease");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QString() << QString() << QStringLiteral("1.20.0");
        QTest::newRow("pre-release and build")
            << QStringLiteral("rc1") << QStringLiteral("abc") << QStringLiteral("1.20.0-rc1+abc");
        QTest::newRow("build only") << QString() << QStringLiteral("7") << QStringLiteral("1.20.0+7");
        QTest::newRow("pre-release only") << QStringLiteral("beta") << QString() << QStringLiteral("1.20.0-beta");
    }

    void semVerAsString()
    {
        QFETCH(QString, preRelease);
        QFETCH(QString, build);
        QFETCH(QString, text);
        const Util::SemVer version(1, 20, 0, preRelease, build);
        QCOMPARE(version.asString(), text);
        // Reading by name goes through the meta-object system; a property missing there would give
        // an invalid value and fail the comparison.
        QCOMPARE(version.property("asString").toString(), text);
        QCOMPARE(version.clone()->asString(), text);
    }

    void disconnectorCutsItsConnection()
    {
        Emitter emitter;
        int calls = 0;
        {
            Util::Disconnector owner(QObject::connect(&emitter, &Emitter::fired, [&] { ++calls; }));
            emit emitter.fired();
        }
        // The owner is gone, so this signal must not reach the lambda any more and the count stays
        // at 1.
        emit emitter.fired();
        QCOMPARE(calls, 1);
    }

    void disconnectorOfDeadSenderDoesNothing()
    {
        QObject receiver;
        // Created on the heap so that it can be deleted while the owner still holds the
        // connection. The explicit disconnect and the destructor of the owner then both meet a
        // connection that no longer exists.
        auto *emitter = new Emitter;
        Util::Disconnector owner(QObject::connect(emitter, &Emitter::fired, &receiver, [] {}));
        delete emitter;
        owner.disconnect();
    }

    void readFile_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("expected");
        // Asking for more than the file holds is allowed and returns the 10 bytes that are there.
        QTest::newRow("whole") << qint64(0) << qint64(100) << QByteArray("0123456789");
        QTest::newRow("middle") << qint64(2) << qint64(3) << QByteArray("234");
        QTest::newRow("beyond the end") << qint64(20) << qint64(4) << QByteArray();
    }

    void readFile()
    {
        QFETCH(qint64, offset);
        QFETCH(qint64, size);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("eeprom")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0123456789");
        // Writes out the buffer of the QFile; the data might otherwise not be on disk yet when the
        // function under test opens the file itself.
        file.close();
        QCOMPARE(Util::readFile(file.fileName(), offset, size), expected);
    }

    // The result is as empty as for an offset beyond the end, so a caller cannot tell the two
    // cases apart by it.
    void readMissingFileIsEmpty() { QVERIFY(Util::readFile(QStringLiteral("/nonexistent/eeprom"), 0, 48).isEmpty()); }

    void udevWrappersOwnTheirHandle()
    {
        // Null handles are allowed and release nothing.
        {
            Util::Udev context(nullptr);
            Util::UdevDevice device(nullptr);
            Util::UdevMonitor monitor(nullptr);
        }
        udev *raw = udev_new();
        QVERIFY(raw);
        // Raises the count to 2, one reference for the wrapper and one for the test. The wrapper
        // takes its reference over without adding another, so 1 remains after it; udev_unref
        // returns null only when the last reference goes.
        udev_ref(raw);
        {
            Util::Udev context(raw);
            QCOMPARE(context.handle(), raw);
        }
        // The wrapper dropped its reference; ours is the last one.
        QVERIFY(udev_unref(raw) == nullptr);
    }
};

QTEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
