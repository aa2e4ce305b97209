/*
 * Table-driven checks of the texts, signals, ordering and debug output of the event classes. For
 * messages, a data row names an event kind, a class id and raw detail values; the row's language
 * is installed as a translator, the event is built from the row, and its text is compared with a
 * literal. The level words follow the same path, while the remaining tests build their objects
 * directly. Whatever an event points to, such as its class and the shared level, is created before
 * it and outlives it.
 */
#include "data/evt/BasicEvent.h"
#include "data/evt/CirculationPumpEvent.h"
#include "data/evt/CirculationTwinPumpEvent.h"
#include "data/evt/EcFanEvent.h"
#include "data/evt/EventTicket.h"
#include "data/evt/ExtDeviceMonitorEvent.h"
#include "data/evt/LocalAnalogInputEvent.h"
#include "data/evt/MeasureMonitorEvent.h"
#include "data/evt/PadWaterFlowSectionEvent.h"
#include "data/evt/TxioEvent.h"
#include "data/evt/UioEvent.h"
#include "data/evt/VfdEvent.h"
#include "data/evt/VfdRelayedEvent.h"
#include "data/evt/menutexts/TextsEnumType.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

using namespace Data::Evt;

namespace {

// A null variant means "no value" and must stay distinct from zero: QVariant() gives nullopt,
// while 0 gives an optional holding 0, which is the first coil. A plain toInt() would turn both
// into 0.
std::optional<int> optionalInt(const QVariant &value)
{
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

// An event of the named kind; the details in the kind's field order.
std::unique_ptr<Event> makeEvent(const QString &kind, EventClass *eventClass, const QVariantList &d)
{
    // The times only make the event constructible: no expected message contains a date, so the
    // current time does no harm here. The stop stays invalid.
    const QDateTime start = QDateTime::currentDateTime();
    const QDateTime stop;
    // QList::value() returns an invalid variant for an index past the end, and toInt() makes 0 of
    // it, so a row with too few details builds an event with zeros instead of failing.
    const auto at = [&d](int i) { return d.value(i).toInt(); };
    // The strings must match the kind column of messages_data() exactly, and a new event class
    // needs its own branch before rows can name it.
    if (kind == QLatin1String("BasicEvent"))
        return std::make_unique<BasicEvent>(1, eventClass, start, stop);
    if (kind == QLatin1String("EcFanEvent"))
        return std::make_unique<EcFanEvent>(1, eventClass, start, stop, at(0));
    if (kind == QLatin1String("LocalAnalogInputEvent"))
        return std::make_unique<LocalAnalogInputEvent>(1, eventClass, start, stop, at(0));
    if (kind == QLatin1String("CirculationPumpEvent"))
        return std::make_unique<CirculationPumpEvent>(1, eventClass, start, stop, at(0), at(1));
    if (kind == QLatin1String("CirculationTwinPumpEvent"))
        return std::make_unique<CirculationTwinPumpEvent>(1, eventClass, start, stop, at(0));
    // The detail goes through optionalInt() and not at(), because a missing coil leads to other
    // texts than coil 0 does, as the two rows for class 3 show.
    if (kind == QLatin1String("MeasureMonitorEvent"))
        return std::make_unique<MeasureMonitorEvent>(1, eventClass, start, stop, optionalInt(d.value(0)));
    if (kind == QLatin1String("TxioEvent"))
        return std::make_unique<TxioEvent>(1, eventClass, start, stop, at(0));
    if (kind == QLatin1String("UioEvent"))
        return std::make_unique<UioEvent>(1, eventClass, start, stop, at(0), at(1));
    if (kind == QLatin1String("VfdEvent"))
        return std::make_unique<VfdEvent>(1, eventClass, start, stop, at(0));
    if (kind == QLatin1String("VfdRelayedEvent"))
        return std::make_unique<VfdRelayedEvent>(1, eventClass, start, stop, at(0), at(1));
    if (kind == QLatin1String("PadWaterFlowSectionEvent"))
        return std::make_unique<PadWaterFlowSectionEvent>(1, eventClass, start, stop, at(0));
    if (kind == QLatin1String("ExtDeviceMonitorEvent"))
        return std::make_unique<ExtDeviceMonitorEvent>(1, eventClass, start, stop, at(0), at(1));
    // qFatal() ends the whole test program, so a mistyped kind in a row stops the run at once and
    // is not reported as a single failed row.
    qFatal("unknown kind");
    return nullptr;
}

// A local time on one fixed day, so that events compare the same way on every run and differ only
// by the hour and minute given.
QDateTime at(int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 3, 1), QTime(hour, minute));
}

} // namespace

// Qt Test calls the private slots by itself, in the order of their declaration. A slot with the
// suffix _data is not a test but fills the table for the slot of the same name, which then runs
// once per row.
class TestEventMessages : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
    void levelWords_data();
    void levelWords();
    void enumTexts();
    void activityAndStopSignals();
    void ordering();
    void debugText();
    void tickets();

private:
    // Installs the catalogue of a language ("" for none) for the scope of the returned object.
    std::unique_ptr<QTranslator> install(const QString &language);

    // Event classes hold a pointer to this level. As a member it lives through all test functions,
    // longer than the event classes they create on the stack.
    EventLevel m_level { EventLevel::Warning, 2, QStringLiteral("Warning") };
};

std::unique_ptr<QTranslator> TestEventMessages::install(const QString &language)
{
    if (language.isEmpty())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // The catalogue is read from the program's Qt resources. A failed load ends the run, since
    // otherwise the comparisons would go against untranslated source texts.
    if (!translator->load(QStringLiteral(":/i18n/translations/tavo_%1.qm").arg(language)))
        qFatal("catalogue missing");
    // The application does not own the translator; QTranslator's destructor removes it again. The
    // caller must therefore keep the returned pointer in a named variable, as a discarded result
    // would uninstall the language before the first text is read.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

// Detail indexes count from zero and the texts from one, so { 3 } for a fan reads "Fan 4". Each
// row name must tell its case, as it is what a failure report shows.
void TestEventMessages::messages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("classId");
    QTest::addColumn<QVariantList>("details");
    QTest::addColumn<QString>("expected");

    const QString en = QStringLiteral("en_US");
    const auto row = [](const char *name, const QString &language, const char *kind, int id,
                         const QVariantList &details, const QString &expected) {
        QTest::newRow(name) << language << QString::fromLatin1(kind) << id << details << expected;
    };
    // English: where the catalogue's text differs from the source, and the fillings.
    row("fan overheated", en, "EcFanEvent", 2, { 0 }, "Fan 1 overheated.");
    row("fan under-voltage", en, "EcFanEvent", 9, { 3 }, "Fan 4 under-voltage.");
    row("fan shedding", en, "EcFanEvent", 26, { 1 }, "Fan 2 tear-off function active.");
    row("fan error", en, "EcFanEvent", 104, { 0 }, "Fan 1 error.");
    row("fan cable break input", en, "EcFanEvent", 22, { 0 },
        "Fan 1 cable break on fan's analog input for its setpoint.");
    row("fan other class", en, "EcFanEvent", 35, { 0 }, "Fan 1 unknown warning!");
    // The coil comes first in the details and the pump second: { 1, 0 } is coil index 1 and pump
    // index 0, hence "Pump 1 (coil 2)". The next row swaps the values to prove that the two are
    // not mixed up.
    row("pump alarm", en, "CirculationPumpEvent", 36, { 1, 0 }, "Pump 1 (coil 2): pump alarm.");
    row("pump overdue", en, "CirculationPumpEvent", 133, { 0, 1 }, "Coil 1: switch to pump 2 is overdue.");
    // The first value is an index and is raised by one, the second is an error number and is
    // printed unchanged, sign included: { 2, -5 } gives "VFD 3" and "-5".
    row("vfd relayed error", en, "VfdRelayedEvent", 113, { 2, -5 }, "VFD 3 internal error -5.");
    row("vfd relayed other", en, "VfdRelayedEvent", 1, { 0, 7 }, "VFD 1 unknown internal warning 7!");
    row("vfd not enabled", en, "VfdEvent", 116, { 0 }, "VFD 1 not enabled.");
    // The second value selects the device type. Type 7 has no text of its own, so the number
    // itself appears in the message; type 1 in the next row resolves to the same text that
    // enumTexts() looks up.
    row("device unknown type", en, "ExtDeviceMonitorEvent", 137, { 4, 7 },
        "External device (Unknown device type #7): signal active.");
    row("device generic", en, "ExtDeviceMonitorEvent", 137, { 0, 1 },
        "External device (Generic device): signal active.");
    row("basic unknown", en, "BasicEvent", 109, {}, "Unknown event");
    row("basic motor protection", en, "BasicEvent", 87, {}, "Motor protection error.");
    row("basic restart by watchdog", en, "BasicEvent", 107, {}, "System restart.");
    row("uio voltage high", en, "UioEvent", 92, { 3, 0 }, "TXIO 08 IO1 voltage high.");
    row("analog input", en, "LocalAnalogInputEvent", 30, { 2 }, "Analog input 3 current low.");
    row("twin pump 129", en, "CirculationTwinPumpEvent", 129, { 0 }, "Twin pump (coil 1): unknown warning!");
    row("twin pump tunnel", en, "CirculationTwinPumpEvent", 130, { 1 }, "Twin pump (coil 2): communication error.");
    row("txio", en, "TxioEvent", 63, { 1 }, "TXIO 08 #2 not available.");
    row("water section", en, "PadWaterFlowSectionEvent", 136, { 1 },
        "Water section 2: water volume flow deviation high.");
    // With no coil given, this class still names coil 1, whereas class 3 further down switches to
    // a wording without a coil.
    row("monitor without coil", en, "MeasureMonitorEvent", 41, { QVariant() },
        "Inlet temperature (coil 1): above the interval.");
    // This text has no place for a coil, so the index 2 passed here must not show up in it.
    row("monitor of the unit", en, "MeasureMonitorEvent", 45, { 2 }, "Ambient temperature above the interval.");
    row("monitor valve", en, "MeasureMonitorEvent", 37, { 0 },
        "Bypass valve (coil 1): outlet temperature above the critical interval.");
    row("monitor hrc unavailable", en, "MeasureMonitorEvent", 72, { 0 },
        "HRC valve (coil 1): inlet temperature and/or temperature continuous HRC control no value.");
    row("monitor spread unavailable", en, "MeasureMonitorEvent", 81, { 1 },
        QStringLiteral("ΔT refrigerant temp./ambient temp. (coil 2): no value."));
    row("monitor other, coil", en, "MeasureMonitorEvent", 3, { 1 }, "Monitoring coil 2 unknown warning!");
    row("monitor other, no coil", en, "MeasureMonitorEvent", 3, { QVariant() }, "Monitoring: unknown warning!");
    // Without a catalogue, and translated in German with the option text of the device type.
    row("source fan", QString(), "EcFanEvent", 2, { 0 }, "Fan 1 output stage overheated.");
    // The source text has no blank before the channel number: channel index 4 becomes 5 and
    // follows directly, giving "input5".
    row("source uio without blank", QString(), "UioEvent", 92, { 0, 4 }, "External analog input5 voltage high.");
    row("source monitor, no coil", QString(), "MeasureMonitorEvent", 3, { QVariant() },
        "Measurement monitoring unknown warning!");
    row("german pump", QStringLiteral("de_DE"), "CirculationPumpEvent", 36, { 1, 0 },
        "Pumpe 1 (Register 2): Pumpenalarm.");
    row("german device type", QStringLiteral("de_DE"), "ExtDeviceMonitorEvent", 137, { 0, 1 },
        QStringLiteral("Externes Gerät (Allgemeines Gerät): Signal aktiv."));
}

void TestEventMessages::messages()
{
    QFETCH(QString, language);
    QFETCH(QString, kind);
    QFETCH(int, classId);
    QFETCH(QVariantList, details);
    QFETCH(QString, expected);

    // Must come before message() is called, and the variable must stay in scope until both
    // comparisons are done. It is null for rows without a language.
    const auto translator = install(language);
    EventClass eventClass(EventClass::Id(classId), classId, &m_level, QStringLiteral("Any"), true);
    const auto event = makeEvent(kind, &eventClass, details);
    QCOMPARE(event->message(), expected);
    // Reads the same text through the meta-object system, as a QML binding would. A missing or
    // misnamed property yields an invalid variant, whose empty string fails the comparison.
    QCOMPARE(event->property("message").toString(), expected);
}

void TestEventMessages::levelWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("levelId");
    QTest::addColumn<QString>("word");

    const struct
    {
        const char *language;
        QStringList words; // Alert, Warning, Info, Debug, Invalid
    } catalogues[] = {
        { "en_US", { "Alert", "Warning", "Info", "Debug", "Invalid" } },
        { "de_DE", { "Alarm", "Warnung", "Info", "Debug", QStringLiteral("Ungültig") } },
        { "es_ES", { "Alerta", "Advertencia", "Informacion", "Depurar", QStringLiteral("Inválido") } },
        { "fr_FR", { "Alarme", "Avertissement", "Info", QStringLiteral("Débogage"), "Incorrect" } },
        { "ja_JP",
            { QStringLiteral("アラート。"), QStringLiteral("警告。"), QStringLiteral("情報。"),
                QStringLiteral("デバッグ。"), QStringLiteral("無効。") } },
        { "pt_PT", { "Alerta", "Aviso", QStringLiteral("Informação"), "Depurar", QStringLiteral("Inválido") } },
    };
    // Runs parallel to the words of each catalogue: index 0 is id 1, and index 4 is id 7, an id
    // outside the four known levels that must give the word for "Invalid". Changing one list means
    // changing the other.
    const int ids[] = { 1, 2, 3, 4, 7 };
    for (const auto &catalogue : catalogues) {
        for (int i = 0; i < 5; ++i) {
            // The formatted name keeps the rows apart, for example "de_DE level 7".
            QTest::addRow("%s level %d", catalogue.language, ids[i])
                << QString::fromLatin1(catalogue.language) << ids[i] << catalogue.words[i];
        }
    }
}

void TestEventMessages::levelWords()
{
    QFETCH(QString, language);
    QFETCH(int, levelId);
    QFETCH(QString, word);

    const auto translator = install(language);
    // The stored name plays no part: the id chooses the word.
    const EventLevel level(EventLevel::Id(levelId), 9, QStringLiteral("Alert"));
    QCOMPARE(level.localeString(), word);
    QCOMPARE(level.property("localeString").toString(), word);
}

void TestEventMessages::enumTexts()
{
    const auto translator = install(QStringLiteral("en_US"));
    const Menu::Texts::TextsEnumType texts;
    QCOMPARE(texts.getText(Data::Tree::EnumType::ExtDeviceMonitorDeviceType, 1), QStringLiteral("Generic device"));
    QCOMPARE(texts.getText(Data::Tree::EnumType::ExtDeviceMonitorDeviceType, 2), QStringLiteral("THD filter"));

    // Capturing starts after the two successful lookups, so just the undefined options below are
    // recorded. Option 3 is the first one past the defined device types, and option 9 checks a
    // second enumeration.
    TestSupport::LogCapture log;
    QVERIFY(texts.getText(Data::Tree::EnumType::ExtDeviceMonitorDeviceType, 3).isEmpty());
    QVERIFY(texts.getText(Data::Tree::EnumType::OperatingMode, 9).isEmpty());
    const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.menu.Texts"));
    // QCOMPARE leaves the function on failure, so the indexed accesses below are reached only when
    // both entries exist.
    QCOMPARE(warnings.size(), 2);
    QCOMPARE(warnings[0].text,
        QStringLiteral("Undefined text for enum type with ID = Data::Tree::EnumType::ExtDeviceMonitorDeviceType "
                       "and option = 3"));
    QCOMPARE(warnings[1].text,
        QStringLiteral("Undefined text for enum type with ID = Data::Tree::EnumType::OperatingMode and option = 9"));
}

void TestEventMessages::activityAndStopSignals()
{
    // The last argument decides whether the class is lasting. A lasting event without a stop
    // counts as active, while a momentary one is over as soon as it starts.
    EventClass lasting(EventClass::DawWarning, 66, &m_level, QStringLiteral("DawWarning"), true);
    EventClass momentary(EventClass::StartupDone, 35, &m_level, QStringLiteral("StartupDone"), false);

    const QDateTime start = at(10);
    BasicEvent open(1, &lasting, start);
    QVERIFY(open.isLasting());
    QVERIFY(open.isActive());
    QVERIFY(!open.stop().isValid());

    QStringList order;
    // Sender and receiver live in the same thread, so the lambdas run inside setStop() and the
    // list records the true order of emission: the stop first, then the activity.
    connect(&open, &Event::stopChanged, this, [&order] { order << "stop"; });
    connect(&open, &Event::isActiveChanged, this, [&order] { order << "active"; });
    open.setStop(at(11));
    QVERIFY(!open.isActive());
    // Emitted on every call, also when the stop stays.
    open.setStop(at(11));
    QCOMPARE(order, QStringList({ "stop", "active", "stop", "active" }));

    // No stop is passed, and the constructor fills in the start for a momentary class. For the
    // lasting event above, the same constructor call left the stop invalid.
    BasicEvent triggered(2, &momentary, start);
    QCOMPARE(triggered.stop(), start);
    QVERIFY(!triggered.isActive());
    // A momentary class is never active, whatever the stop holds.
    BasicEvent inconsistent(3, &momentary, start, QDateTime());
    QVERIFY(!inconsistent.isActive());
}

void TestEventMessages::ordering()
{
    EventClass eventClass(EventClass::DawWarning, 66, &m_level, QStringLiteral("DawWarning"), true);
    std::vector<std::shared_ptr<Event>> events {
        std::make_shared<BasicEvent>(1, &eventClass, at(9), at(10)),
        std::make_shared<BasicEvent>(2, &eventClass, at(9, 30)),
        std::make_shared<BasicEvent>(3, &eventClass, at(9), at(11)),
        std::make_shared<BasicEvent>(4, &eventClass, at(9, 30), at(11)),
    };
    // Sorts the newest first by means of operator>. The pointers must be dereferenced, as
    // comparing the shared pointers themselves would order the events by address.
    std::sort(events.begin(), events.end(), [](const auto &x, const auto &y) { return *x > *y; });
    QList<int> ids;
    for (const auto &event : events)
        ids << event->entryId();
    // Open first, then the latest stop, then for equal stops the later start.
    QCOMPARE(ids, QList<int>({ 2, 4, 3, 1 }));

    // Equal times: the later entry is the newer one, as in the event log's trim.
    const BasicEvent sameA(5, &eventClass, at(9), at(10));
    const BasicEvent sameB(6, &eventClass, at(9), at(10));
    QVERIFY(sameA < sameB && !(sameB < sameA));
    QVERIFY(sameA <= sameB && !(sameA >= sameB));
    // An event compared with itself must satisfy both <= and >=, which a definition through the
    // strict operators alone would miss.
    QVERIFY(sameA <= sameA && sameA >= sameA);
    // After the sort, index 0 holds the open event 2 and index 3 the event 1 with the earliest
    // stop.
    QVERIFY(*events[3] < *events[0] && *events[0] > *events[3]);
}

void TestEventMessages::debugText()
{
    EventClass eventClass(EventClass::DawWarning, 66, &m_level, QStringLiteral("DawWarning"), true);
    BasicEvent open(12, &eventClass, at(9));
    QString text;
    // The temporary QDebug is destroyed at the end of the statement, which completes the text. It
    // also appends a blank after the item, so the text is trimmed before its end is checked.
    QDebug(&text) << open;
    text = text.trimmed();
    // The comparison stops at the opening bracket of the start time, leaving out how Qt prints a
    // valid local date and time.
    QVERIFY2(text.startsWith(
                 QStringLiteral("Event(id: 12, eventClass: EventClass(id: DawWarning, code: 66, name: \"DawWarning\", "
                                "isLasting: true), start: QDateTime(")),
        qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("stop: QDateTime(Invalid)")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral(", isActive: true)")), qPrintable(text));

    // An id that is no key of the enumeration prints as its number.
    EventClass unknown(EventClass::Id(109), 109, &m_level, QStringLiteral("Gone"), false);
    QString unknownText;
    QDebug(&unknownText) << unknown;
    QVERIFY2(unknownText.startsWith(QStringLiteral("EventClass(id: 109, code: 109")), qPrintable(unknownText));

    // The standard stream operator writes a short form with the id alone, unlike the QDebug one.
    std::ostringstream stream;
    stream << open;
    QCOMPARE(QString::fromStdString(stream.str()), QStringLiteral("Event(id: 12)"));
}

void TestEventMessages::tickets()
{
    EventTicket ticket;
    QCOMPARE(ticket.id(), 0u);
    QVERIFY(!ticket.isValid());
    EventTicket started(5);
    QVERIFY(started.isValid());
    // Clearing makes the ticket invalid but keeps its number, so isValid() cannot be replaced by a
    // test for a non-zero id.
    started.clear();
    QVERIFY(!started.isValid());
    QCOMPARE(started.id(), 5u);
}

// Creates a QCoreApplication without a GUI, which is enough for installing translators. The moc
// output has to be included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestEventMessages)
#include "tst_eventmessages.moc"
