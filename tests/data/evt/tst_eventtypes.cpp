/*
 * Loads an EventTypeStore from the database file of an EventLogCopy, once unchanged and then once
 * per data row after SQL statements have altered the file. The store reads everything while it is
 * constructed, so a test prepares the file first, starts the log capture next and creates the
 * connection and the store last. What is checked afterwards is the warnings, the number of levels
 * and classes, and single entries.
 */
#include "EventLogCopy.h"

#include "data/SqliteConnection.h"
#include "data/evt/EventTypeStore.h"
#include "support/LogCapture.h"

#include <QMetaEnum>
#include <QTest>

using namespace Data::Evt;

// Qt Test runs the private slots in the order declared here and calls guardedReads once for each
// row that guardedReads_data adds.
class TestEventTypes : public QObject
{
    Q_OBJECT

private slots:
    void defaultEventLog();
    void guardedReads_data();
    void guardedReads();
};

void TestEventTypes::defaultEventLog()
{
    EventLogCopy copy;
    TestSupport::LogCapture log;
    Data::SqliteConnection connection(copy.file());
    const EventTypeStore store(&connection);

    QCOMPARE(log.messages(QtWarningMsg).size(), 0);
    QCOMPARE(store.eventLevels().size(), std::size_t(4));
    QCOMPARE(store.eventClasses().size(), std::size_t(136));

    // Every class the program names is in the file, with a level, and exactly the triggered
    // ones are momentary.
    const QSet<int> momentary { 35, 64, 65, 94, 95, 96, 105, 106, 107, 108, 110, 111, 112 };
    const QMetaEnum ids = QMetaEnum::fromType<EventClass::Id>();
    // With 136 classes loaded and a lookup for each key below, an enumerator without a row or a
    // row without an enumerator makes the test fail.
    QCOMPARE(ids.keyCount(), 136);
    for (int i = 0; i < ids.keyCount(); ++i) {
        const int id = ids.value(i);
        const EventClass *eventClass = store.findClass(EventClass::Id(id));
        QVERIFY2(eventClass, ids.key(i));
        QCOMPARE(eventClass->name(), QString::fromLatin1(ids.key(i)));
        // This compares addresses: the class has to point at the very level object the store
        // holds, not at an equal copy.
        QVERIFY(eventClass->level() == store.eventLevels().at(eventClass->level()->entryId()).get());
        // Unequal bools mean exactly one of the two holds. Id 35 is in the set, so its isLasting()
        // has to be false.
        QVERIFY2(eventClass->isLasting() != momentary.contains(id), ids.key(i));
    }
    // The ids have a gap at 109, and a lookup there gives null.
    QVERIFY(!store.findClass(EventClass::Id(109)));
}

void TestEventTypes::guardedReads_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("levelCount");
    QTest::addColumn<int>("classCount");
    QTest::addColumn<int>("class5Code"); // -1: class 5 not loaded
    QTest::addColumn<QString>("class5Level");

    // The class is dropped and the others stay: 136 - 1 = 135.
    QTest::newRow("class level of wrong type")
        << QStringList { "UPDATE event_classes SET event_levels_id = 'abc' WHERE event_classes_id = 5" }
        << "event_classes.event_levels_id contains wrong type: QVariant(QString, \"abc\")" << 4 << 135 << -1
        << QString();
    QTest::newRow("code as text of digits")
        << QStringList { "UPDATE event_classes SET event_classes_code = '42' WHERE event_classes_id = 5" } << QString()
        << 4 << 136 << 42 << "Alert";
    // Unlike a bad level id, a code that is no number does not drop the class: it reads as 0,
    // without a warning.
    QTest::newRow("code as text of words")
        << QStringList { "UPDATE event_classes SET event_classes_code = 'many' WHERE event_classes_id = 5" }
        << QString() << 4 << 136 << 0 << "Alert";
    QTest::newRow("level without row")
        << QStringList { "UPDATE event_classes SET event_levels_id = 9 WHERE event_classes_id = 5" }
        << "event_classes: element 5 skipped, its level 9 is not loaded" << 4 << 135 << -1 << QString();
    // The additional level is loaded (4 + 1 = 5) and the class keeps it, but its text is "Invalid"
    // and not the stored name 'Extra'.
    QTest::newRow("level outside the known ids") << QStringList { "INSERT INTO event_levels VALUES (7, 7, 'Extra')",
        "UPDATE event_classes SET event_levels_id = 7 WHERE event_classes_id = 5" }
                                                 << QString() << 5 << 136 << 5 << "Invalid";
    QTest::newRow("no levels") << QStringList { "DELETE FROM event_levels" }
                               << "event_classes: element 1 skipped, its level 1 is not loaded" << 0 << 0 << -1
                               << QString();
    // The new table has no key, so SQLite accepts a second row with id 1. The priority check at
    // the end of guardedReads expects 1, not the 99 of that row.
    QTest::newRow("level id twice, first row stays")
        << QStringList { "ALTER TABLE event_levels RENAME TO old_levels",
               "CREATE TABLE event_levels (event_levels_id INTEGER, event_levels_priority INTEGER, "
               "event_levels_name TEXT)",
               "INSERT INTO event_levels SELECT * FROM old_levels", "INSERT INTO event_levels VALUES (1, 99, 'Again')" }
        << "event_levels: element 1 not inserted" << 4 << 136 << 5 << "Alert";
}

void TestEventTypes::guardedReads()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, warning);
    QFETCH(int, levelCount);
    QFETCH(int, classCount);
    QFETCH(int, class5Code);
    QFETCH(QString, class5Level);

    EventLogCopy copy;
    for (const QString &statement : setup)
        QVERIFY(copy.exec(statement));

    // Started after the setup, so that only messages from opening and loading are captured.
    TestSupport::LogCapture log;
    Data::SqliteConnection connection(copy.file());
    const EventTypeStore store(&connection);

    QStringList warnings;
    for (const auto &message : log.messages(QtWarningMsg))
        warnings << message.text;
    // An empty expectation demands that there is no warning at all. Otherwise the expected one may
    // be among several, as when every class loses its level.
    if (warning.isEmpty())
        QCOMPARE(warnings, QStringList());
    else
        QVERIFY2(warnings.contains(warning), qPrintable(warnings.join('\n')));
    QCOMPARE(int(store.eventLevels().size()), levelCount);
    QCOMPARE(int(store.eventClasses().size()), classCount);

    const EventClass *class5 = store.findClass(EventClass::EcFanAlertHall);
    QCOMPARE(class5 ? class5->code() : -1, class5Code);
    if (class5) {
        QCOMPARE(class5->level()->localeString(), class5Level);
        // The rows after a skipped one still load.
        QVERIFY(store.findClass(EventClass::EcFanAlertBlocked));
    }
    // The rows that end with 0 or 5 levels are left out; with none there would be no Alert entry
    // to read.
    if (levelCount == 4 && !store.eventLevels().empty())
        QCOMPARE(store.eventLevels().at(EventLevel::Alert)->priority(), 1);
}

// The main function creates a QCoreApplication without a GUI. The moc file has to be included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestEventTypes)
#include "tst_eventtypes.moc"
