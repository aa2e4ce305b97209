/*
 * Tests DeviceDataManager, which reads key/value entries from a JSON file and publishes the
 * requested one on the points of the DeviceData node. A Unit brings together a data tree, a folder
 * for the file and the manager; makeManager() starts the manager, which reads the file while it is
 * constructed. A test then sets DeviceDataRequestedEntryIndex and reads the result from the other
 * points with contents(), or the order of the changes from a ContentRecorder. The captured log
 * tells why a file, an item or a request was refused. Schema scripts change the tree's classes
 * before it is loaded, for cases that the default schema does not give.
 */
#include "ContentRecorder.h"
#include "SystemTree.h"

#include "data/system/DeviceDataManager.h"
#include "data/tree/Paths.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "support/LogCapture.h"
#include "support/TempDatabase.h"
#include "support/WatchedFifo.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTest>

using namespace Data::Tree;
using Data::System::DeviceDataManager;
using TestSupport::LogCapture;

namespace {

// texts() filters by this category; it has to be the one whose debug messages initTestCase() turns
// on.
const QString category = QStringLiteral("tavo.data.system.DeviceData");

// Puts the items into an otherwise valid document, so a data row can spoil one thing at a time.
// The items are pasted in unchecked and need not be an array.
QByteArray fileWith(const QByteArray &items)
{
    // Two rows of invalidFile_data() replace the formatVersion text in the result. Its spelling,
    // the space included, must match theirs, or the replacement finds nothing.
    return R"({"magic": 1377581417, "formatVersion": 1, "createdTime": "2024-05-01 10:00",
               "vimbrelVersion": "3.1.4", "items": )"
        + items + '}';
}

// Keys and values are 1, 5, 2 and 6 bytes long, all different, so a length published on the wrong
// point is noticed.
const QByteArray twoEntries = R"([{"key": "a", "value": "first"}, {"key": "bb", "value": "second"}])";

// The unit's DeviceData node with a device-data file (none when content is null).
struct Unit
{
    explicit Unit(const QByteArray &content, const QString &schemaChanges = {})
        : tree(schemaChanges)
        , file(dir.path(QStringLiteral("device-data.json")))
    {
        // Tests for null and not for empty: an empty content that is not null would still create a
        // file.
        if (!content.isNull()) {
            // The end of this block closes the file, so its content is complete before a manager
            // reads it.
            QFile out(file);
            // QVERIFY only returns from the function it stands in. Here the test would go on with
            // a half-built Unit, so the program is ended instead.
            if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
                qFatal("cannot write the device-data file");
        }
        bindPoints();
    }

    // Looks up the node and the request in the present tree. It must be called again after
    // tree.reopen(), because the old pointers belong to the dropped tree.
    void bindPoints()
    {
        node = tree.node(Paths::systemDeviceData());
        // The cast leaves requested null if the point is missing or has another type.
        requested
            = std::dynamic_pointer_cast<Int64Param>(node->findDataPoint(ParamClass::DeviceDataRequestedEntryIndex));
    }

    // Kept apart from the constructor, so that a test can start its log capture, or put something
    // else at the file's path, before the manager looks there.
    void makeManager()
    {
        manager = std::make_unique<DeviceDataManager>(node, file);
        requested = node->dataPoint<Int64Param>(ParamClass::DeviceDataRequestedEntryIndex);
    }

    // The content of a point as text: "none" without value, "missing" without point.
    QString content(ParamClass::Id id) const
    {
        const auto point = node->findDataPoint(id);
        if (!point)
            return QStringLiteral("missing");
        const QVariant value = point->variantContent();
        // A point without value gives a variant that holds a nullptr. The type is checked first
        // because the text alone would not tell this from an empty content.
        return value.userType() == QMetaType::Nullptr ? QStringLiteral("none") : value.toString();
    }

    // All eight points, in the order of their class ids.
    QStringList contents() const
    {
        QStringList result;
        // The tests rely on this order: mid(3) leaves out version, count and request and keeps the
        // five points of the selection.
        for (const auto id : { ParamClass::DeviceDataApiVersion, ParamClass::DeviceDataEntryCount,
                 ParamClass::DeviceDataRequestedEntryIndex, ParamClass::DeviceDataSelectedEntryIndex,
                 ParamClass::DeviceDataSelectedEntryKeyLength, ParamClass::DeviceDataSelectedEntryValueLength,
                 ParamClass::DeviceDataSelectedEntryKeyContent, ParamClass::DeviceDataSelectedEntryValueContent })
            result << content(id);
        return result;
    }

    // Index and lengths are Int64ProcessData, the contents StringProcessData, hence two loops. The
    // recorder keeps the order in which changes arrive, not the order of these lists.
    void watchSelection(ContentRecorder &recorder) const
    {
        for (const auto id : { ParamClass::DeviceDataSelectedEntryIndex, ParamClass::DeviceDataSelectedEntryKeyLength,
                 ParamClass::DeviceDataSelectedEntryValueLength })
            recorder.watch(node->dataPoint<Int64ProcessData>(id));
        for (const auto id :
            { ParamClass::DeviceDataSelectedEntryKeyContent, ParamClass::DeviceDataSelectedEntryValueContent })
            recorder.watch(node->dataPoint<StringProcessData>(id));
    }

    // Members are destroyed from the last to the first, so the manager goes while its node and the
    // tree still exist. They are built in this order too: file takes its path from dir.
    SystemTree tree;
    TestSupport::TempDatabase dir;
    QString file;
    std::shared_ptr<Node> node;
    std::shared_ptr<Int64Param> requested;
    std::unique_ptr<DeviceDataManager> manager;
};

// Keeps the order of the capture, since tests compare warnings by position and take the last info
// message as the summary.
QStringList texts(const LogCapture &log, QtMsgType type)
{
    QStringList result;
    for (const auto &message : log.messages(type, category))
        result << message.text;
    return result;
}

// For messages whose end holds details that a test does not spell out, such as a whole JSON value.
bool containsPrefix(const QStringList &lines, const QString &prefix)
{
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

// Each test builds its own Unit, so init() and cleanup() are not needed. Only the filter rule is
// shared, and it stays until the program ends.
class TestDeviceDataManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tavo.data.system.DeviceData.debug=true")); }

    void invalidFile_data()
    {
        // The warnings are the beginnings of all expected warnings, in order; the summary is the
        // exact text of the last info message.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("debug"); // a debug message that must come, if any
        QTest::addColumn<QString>("summary");

        const QString parseFailed = QStringLiteral("Could not parse device data!");
        // A missing file brings no warning, unlike a file that cannot be used.
        QTest::newRow("no file")
            << QByteArray() << QStringList() << QString()
            << R"(DeviceData(magic: 0, format version: 0, created time: "", vimbrel version: "", item count: 0, isValid: false))";
        // The text breaks off after the magic. The parser's failure and the manager's own give one
        // warning each, and not even the magic is kept.
        QTest::newRow("no JSON")
            << QByteArray(R"({"magic": 1377581417,)") << QStringList { "Could not parse json:", parseFailed }
            << QString()
            << R"(DeviceData(magic: 0, format version: 0, created time: "", vimbrel version: "", item count: 0, isValid: false))";
        // The right digits in a string do not count as a number, so the magic stays 0. The other
        // fields are still read: version 1 and one item.
        QTest::newRow("magic as a string")
            << QByteArray(R"({"magic": "1377581417", "formatVersion": 1, "items": [{"key": "k", "value": "v"}]})")
            << QStringList { parseFailed } << R"(Invalid magic: QJsonValue(string, "1377581417"))"
            << R"(DeviceData(magic: 0, format version: 1, created time: "", vimbrel version: "", item count: 1, isValid: false))";
        // Both items are read and counted, yet the version alone makes the data invalid.
        QTest::newRow("formatVersion 2")
            << fileWith(twoEntries).replace(R"("formatVersion": 1)", R"("formatVersion": 2)")
            << QStringList { parseFailed } << QString()
            << R"(DeviceData(magic: 1377581417, format version: 2, created time: "2024-05-01 10:00", vimbrel version: "3.1.4", item count: 2, isValid: false))";
        // 1.5 becomes 0 and is not cut down to 1, which would have passed as valid.
        QTest::newRow("formatVersion no integer")
            << fileWith(twoEntries).replace(R"("formatVersion": 1)", R"("formatVersion": 1.5)")
            << QStringList { parseFailed } << QString()
            << R"(DeviceData(magic: 1377581417, format version: 0, created time: "2024-05-01 10:00", vimbrel version: "3.1.4", item count: 2, isValid: false))";
        QTest::newRow("empty items")
            << fileWith("[]") << QStringList { parseFailed } << QString()
            << R"(DeviceData(magic: 1377581417, format version: 1, created time: "2024-05-01 10:00", vimbrel version: "3.1.4", item count: 0, isValid: false))";
        // Elements that are not objects are dropped. All three go, which leaves a count of 0 and
        // the same result as an empty array.
        QTest::newRow("items without an object")
            << fileWith(R"([1, "a", null])") << QStringList { parseFailed }
            << R"(Invalid array item: QJsonValue(string, "a"))"
            << R"(DeviceData(magic: 1377581417, format version: 1, created time: "2024-05-01 10:00", vimbrel version: "3.1.4", item count: 0, isValid: false))";
        // A lone object is not taken as a list of one.
        QTest::newRow("items no array")
            << fileWith(R"({"key": "k", "value": "v"})") << QStringList { parseFailed } << "Invalid items array:"
            << R"(DeviceData(magic: 1377581417, format version: 1, created time: "2024-05-01 10:00", vimbrel version: "3.1.4", item count: 0, isValid: false))";
        // The document inside the array is valid, but the fields are looked for at the top level
        // only.
        QTest::newRow("top level is an array")
            << QByteArray("[" + fileWith(twoEntries) + "]") << QStringList { parseFailed } << "Invalid magic:"
            << R"(DeviceData(magic: 0, format version: 0, created time: "", vimbrel version: "", item count: 0, isValid: false))";
    }

    void invalidFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, warnings);
        QFETCH(QString, debug);
        QFETCH(QString, summary);

        Unit unit(content);
        // The capture starts before makeManager(), because the file is read and its messages are
        // logged during construction.
        LogCapture log;
        unit.makeManager();

        const QStringList warned = texts(log, QtWarningMsg);
        // Checked before the loop, which would otherwise read past the end of a shorter list.
        QCOMPARE(warned.size(), warnings.size());
        for (int i = 0; i < warnings.size(); ++i)
            QVERIFY2(warned[i].startsWith(warnings[i]), qPrintable(warned[i]));
        if (!debug.isEmpty())
            QVERIFY2(containsPrefix(texts(log, QtDebugMsg), debug), qPrintable(debug));

        const QStringList infos = texts(log, QtInfoMsg);
        QVERIFY(!infos.isEmpty());
        QCOMPARE(infos.last(), summary);
        // Only the missing file is reported as one that could not be opened, and at info level.
        QCOMPARE(containsPrefix(infos, "Could not open device data:"), content.isNull());
        QVERIFY(!containsPrefix(infos, "Active API version is:"));

        // Nothing published; the lengths follow the empty contents.
        const QStringList nothing { "none", "none", "0", "none", "0", "0", "none", "none" };
        QCOMPARE(unit.contents(), nothing);

        // Requests are not followed.
        log.clear();
        // The parameter itself accepts the 1; it is the manager that does not react. The
        // comparison therefore starts at index 3, behind the request, which now reads 1.
        QCOMPARE(unit.requested->setContent(1), DataPointError::None);
        QCOMPARE(unit.contents().mid(3), nothing.mid(3));
        // Not even the change of the request is logged when there is no valid data.
        QVERIFY(texts(log, QtDebugMsg).isEmpty());
    }

    void fileThatIsNoFile_data()
    {
        QTest::addColumn<bool>("fifo"); // a FIFO, or a folder
        QTest::addColumn<QString>("what");

        QTest::newRow("a FIFO") << true << QStringLiteral("a FIFO");
        QTest::newRow("a folder") << false << QStringLiteral("a folder");
    }

    // What is no file where the device data belongs is never opened (a FIFO's open would wait for a
    // writer): the unit has no device data, and one warning says what stands there.
    void fileThatIsNoFile()
    {
        QFETCH(bool, fifo);
        QFETCH(QString, what);
        // With null content the Unit leaves the path free, so the FIFO or the folder can be put
        // there before the manager looks.
        Unit unit(QByteArray {});
        std::unique_ptr<TestSupport::WatchedFifo> watched;
        if (fifo)
            watched = std::make_unique<TestSupport::WatchedFifo>(unit.file);
        else
            QVERIFY(QDir().mkdir(unit.file));
        // watched is null in the folder row, so both checks on it let that case pass.
        QVERIFY(!watched || watched->isValid());
        LogCapture log;
        unit.makeManager();

        // Checked on its own, because an open that returned at once would leave the same contents
        // behind.
        QVERIFY(!watched || !watched->wasOpened());
        // Compares the whole list, so a second warning about parsing would fail the test too.
        QCOMPARE(texts(log, QtWarningMsg),
            QStringList {
                QStringLiteral("Could not open device data: %1 is %2 - it is not opened").arg(unit.file, what) });
        QCOMPARE(unit.contents(), (QStringList { "none", "none", "0", "none", "0", "0", "none", "none" }));
    }

    void validFile_data()
    {
        QTest::addColumn<QByteArray>("items");
        // Requests count from 1, so 1 is the first entry; 0 means no selection.
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("keyLength");
        QTest::addColumn<int>("valueLength");
        QTest::addColumn<QString>("debug");

        // Lengths are counted in UTF-8 bytes and not in characters: the single character ä has a
        // length of 2.
        QTest::newRow("a-umlaut value") << QByteArray(R"([{"key": "Pad", "value": "ä"}])") << 1 << 1 << "Pad"
                                        << QString::fromUtf8("ä") << 3 << 2 << QString();
        // The key has two characters of three bytes each, which makes 6. The value has five
        // characters, of which the degree sign takes two bytes, so it is 6 as well.
        QTest::newRow("three-byte key") << QByteArray(R"([{"key": "温度", "value": "20 °C"}])") << 1 << 1
                                        << QString::fromUtf8("温度") << QString::fromUtf8("20 °C") << 6 << 6
                                        << QString();
        // The number is dropped before positions are given, so request 2 finds the third element
        // of the array and the count is 2.
        QTest::newRow("a number before two objects")
            << QByteArray(R"([5, {"key": "a", "value": "first"}, {"key": "b", "value": "second"}])") << 2 << 2 << "b"
            << "second" << 1 << 6 << "Invalid array item: QJsonValue(double, 5)";
        // An object with a wrong key is kept with an empty key, not dropped like a number, so it
        // still counts and can be selected.
        QTest::newRow("numeric key") << QByteArray(R"([{"key": 7, "value": "x"}])") << 1 << 1 << ""
                                     << "x" << 0 << 1 << "Invalid item key: QJsonValue(double, 7)";
        // A missing value is treated in the same way: the entry stays, with an empty value of
        // length 0.
        QTest::newRow("value missing") << QByteArray(R"([{"key": "k"}])") << 1 << 1 << "k"
                                       << "" << 1 << 0 << "Invalid item value: QJsonValue(undefined)";
        // Entries are found by position and not by key, so the second k gives its own value, 22.
        QTest::newRow("duplicate keys by position")
            << QByteArray(R"([{"key": "k", "value": "1"}, {"key": "k", "value": "22"}])") << 2 << 2 << "k"
            << "22" << 1 << 2 << QString();
    }

    void validFile()
    {
        QFETCH(QByteArray, items);
        QFETCH(int, request);
        QFETCH(int, count);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, keyLength);
        QFETCH(int, valueLength);
        QFETCH(QString, debug);

        Unit unit(fileWith(items));
        LogCapture log;
        unit.makeManager();
        // Wrong items, keys and values are noted in debug messages only; a valid file brings no
        // warning for them.
        QVERIFY(texts(log, QtWarningMsg).isEmpty());
        QVERIFY(containsPrefix(texts(log, QtInfoMsg),
            "Active API version is: Int64DataPoint(path: "
            "\"/Root@0/Server@0/System@0/DeviceData@0/DeviceDataApiVersion\", content: std::optional(1))"));
        QVERIFY(texts(log, QtInfoMsg).last().endsWith(QStringLiteral("item count: %1, isValid: true)").arg(count)));
        if (!debug.isEmpty())
            QVERIFY2(containsPrefix(texts(log, QtDebugMsg), debug), qPrintable(debug));

        QCOMPARE(unit.requested->setContent(request), DataPointError::None);
        // After a successful request the requested and the selected index are equal, hence the
        // same number twice.
        QCOMPARE(unit.contents(),
            (QStringList { "1", QString::number(count), QString::number(request), QString::number(request),
                QString::number(keyLength), QString::number(valueLength), key, value }));
        // An empty key is a published empty text, not the absence of one.
        const auto keyContent = unit.node->dataPoint<StringProcessData>(ParamClass::DeviceDataSelectedEntryKeyContent);
        QCOMPARE(keyContent->content(), std::optional<QString>(key));
    }

    void requestSequence()
    {
        // The class allows -1 here, so that the manager's own check meets it.
        Unit unit(fileWith(twoEntries),
            "UPDATE param_int64_classes SET param_int64_classes_min = -10 "
            "WHERE param_classes_id = 764;");
        unit.makeManager();
        ContentRecorder recorder;
        // Connected after the manager is built, so the changes made during its construction are
        // not among the entries.
        unit.watchSelection(recorder);
        LogCapture log;

        // Key and value are in place before the index shows the selection.
        QCOMPARE(unit.requested->setContent(2), DataPointError::None);
        QCOMPARE(recorder.entries(),
            (QStringList { "DeviceDataSelectedEntryKeyContent=bb", "DeviceDataSelectedEntryKeyLength=2",
                "DeviceDataSelectedEntryValueContent=second", "DeviceDataSelectedEntryValueLength=6",
                "DeviceDataSelectedEntryIndex=2" }));
        QVERIFY(containsPrefix(texts(log, QtDebugMsg),
            "Device data request changed [old --> new]: std::optional(0) --> std::optional(2)"));
        QVERIFY(
            texts(log, QtDebugMsg)
                .contains(
                    R"(Selected item is: Int64DataPoint(path: "/Root@0/Server@0/System@0/DeviceData@0/DeviceDataSelectedEntryIndex", content: std::optional(2)))"));

        // Requests without an entry keep the selection.
        recorder.clear();
        // 3 is one past the two entries, -1 lies below them and 1000 far beyond. The parameter
        // takes each of them, so setContent() reports no error, and only the manager turns them
        // down.
        for (const int request : { 3, -1, 1000 }) {
            QCOMPARE(unit.requested->setContent(request), DataPointError::None);
            QVERIFY(recorder.entries().isEmpty());
        }
        QCOMPARE(texts(log, QtDebugMsg).count("Ignoring not existing requested index."), 3);
        // The request point now holds 1000 while the selection is still 2, so the comparison
        // leaves the request out.
        QCOMPARE(unit.contents().mid(3), (QStringList { "2", "2", "6", "bb", "second" }));

        // Going from one entry to another replaces the texts directly; the entries below show no
        // clearing in between.
        QCOMPARE(unit.requested->setContent(1), DataPointError::None);
        QCOMPARE(recorder.entries(),
            (QStringList { "DeviceDataSelectedEntryKeyContent=a", "DeviceDataSelectedEntryKeyLength=1",
                "DeviceDataSelectedEntryValueContent=first", "DeviceDataSelectedEntryValueLength=5",
                "DeviceDataSelectedEntryIndex=1" }));

        // Clearing takes the index away first.
        recorder.clear();
        QCOMPARE(unit.requested->setContent(0), DataPointError::None);
        // The contents lose their value while the lengths become 0. An empty key would also have
        // length 0, but its content would not be "none".
        QCOMPARE(recorder.entries(),
            (QStringList { "DeviceDataSelectedEntryIndex=0", "DeviceDataSelectedEntryKeyContent=none",
                "DeviceDataSelectedEntryKeyLength=0", "DeviceDataSelectedEntryValueContent=none",
                "DeviceDataSelectedEntryValueLength=0" }));
        QVERIFY(texts(log, QtDebugMsg).contains("Selected entry cleared."));

        // A request without value changes nothing either.
        recorder.clear();
        // Selects an entry again first, because after clearing there would be nothing left for the
        // empty request to disturb. The changes of this step are then cleared from the recorder.
        QCOMPARE(unit.requested->setContent(2), DataPointError::None);
        recorder.clear();
        unit.requested->setContent(std::nullopt);
        QVERIFY(recorder.entries().isEmpty());
        QCOMPARE(unit.contents().mid(3), (QStringList { "2", "2", "6", "bb", "second" }));
    }

    void persistedRequestSelectedAtConstruction()
    {
        Unit unit(fileWith(twoEntries));
        unit.makeManager();
        QCOMPARE(unit.requested->setContent(2), DataPointError::None);
        // The manager and the request belong to the present tree, so they are released before
        // reopen() drops it.
        unit.manager.reset();
        unit.requested.reset();

        // The next start: the parameter comes back with 2 and selects that entry at once.
        unit.tree.reopen();
        unit.bindPoints();
        // Read before a manager exists in the new tree, so the 2 can only come from the database.
        const auto requested = unit.node->dataPoint<Int64Param>(ParamClass::DeviceDataRequestedEntryIndex);
        QVERIFY(requested);
        QCOMPARE(requested->content(), std::optional<long long>(2));
        int changes = 0;
        // The manager has to select the entry by reading the parameter. Writing it again would
        // count as a change here.
        connect(requested.get(), &Int64Param::contentChanged, this, [&changes]() { ++changes; });
        LogCapture log;
        unit.makeManager();

        QCOMPARE(changes, 0);
        QCOMPARE(unit.contents(), (QStringList { "1", "2", "2", "2", "2", "6", "bb", "second" }));
        // A request found at the start is followed without being reported as a change.
        QVERIFY(!containsPrefix(texts(log, QtDebugMsg), "Device data request changed"));
    }

    void pointGuards_data()
    {
        QTest::addColumn<QString>("schemaChanges");
        QTest::addColumn<QStringList>("contents");
        QTest::addColumn<bool>("requestIgnored");

        // Builds a script that gives one class another unit type. The rows use it to spoil one
        // point at a time.
        const auto unitOf = [](int paramClass, int unitType) {
            return QStringLiteral("UPDATE param_int64_classes SET unit_types_id = %2 "
                                  "WHERE param_classes_id = %1;")
                .arg(paramClass)
                .arg(unitType);
        };
        // The starting point for comparison: with the schema left alone, every point has its
        // content.
        QTest::newRow("units as in the schema")
            << QString() << QStringList { "1", "1", "1", "1", "1", "2", "k", "vv" } << false;
        // The manager leaves a point with the wrong unit without a value and still serves the
        // others. This holds for each of the rows that change a published point.
        QTest::newRow("api version counts")
            << unitOf(762, 9) << QStringList { "none", "1", "1", "1", "1", "2", "k", "vv" } << false;
        QTest::newRow("entry count is a plain number")
            << unitOf(763, 23) << QStringList { "1", "none", "1", "1", "1", "2", "k", "vv" } << false;
        QTest::newRow("selected index in bytes")
            << unitOf(765, 22) << QStringList { "1", "1", "1", "none", "1", "2", "k", "vv" } << false;
        // Only the length is withheld; the key's content is still published.
        QTest::newRow("key length counts")
            << unitOf(766, 9) << QStringList { "1", "1", "1", "1", "none", "2", "k", "vv" } << false;
        QTest::newRow("value length is a plain number")
            << unitOf(767, 23) << QStringList { "1", "1", "1", "1", "1", "none", "k", "vv" } << false;
        // The request is read as no value: nothing is ever selected.
        QTest::newRow("request counts") << unitOf(764, 9)
                                        << QStringList { "1", "1", "1", "none", "0", "0", "none", "none" } << true;
        // The class is removed from both tables, so the tree is loaded without this point. The
        // length of the key is published all the same.
        QTest::newRow("key content missing") << "DELETE FROM param_string_classes WHERE param_classes_id = 768;\n"
                                                "DELETE FROM param_classes WHERE param_classes_id = 768;"
                                             << QStringList { "1", "1", "1", "1", "1", "2", "missing", "vv" } << false;
    }

    void pointGuards()
    {
        QFETCH(QString, schemaChanges);
        QFETCH(QStringList, contents);
        QFETCH(bool, requestIgnored);

        Unit unit(fileWith(R"([{"key": "k", "value": "vv"}])"), schemaChanges);
        LogCapture log;
        unit.makeManager();
        // This succeeds in every row: a wrong unit does not stop the parameter from taking a
        // value, only the manager from using it.
        QCOMPARE(unit.requested->setContent(1), DataPointError::None);
        QCOMPARE(unit.contents(), contents);
        // Compared in both directions, so the message must also stay away in the rows where the
        // request is followed.
        QCOMPARE(texts(log, QtDebugMsg).contains("Ignoring invalid requested index."), requestIgnored);
        const auto treeWarnings = log.messages(QtWarningMsg, QStringLiteral("tavo.data.tree"));
        // The tree warns once about the missing point. A point that exists with another unit
        // brings no warning from the tree.
        QCOMPARE(treeWarnings.size(), contents.contains("missing") ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TestDeviceDataManager)
#include "tst_devicedatamanager.moc"
