/*
 * Checks how the two EEPROMs of a unit are read: the board's gives a serial number and a system
 * variant, the module's a three-part serial number. A row in a _data slot describes a file's bytes
 * and the expected result; the test slot of the same name writes that file to a temporary
 * directory, starts a log capture and runs the loaders. Values and log messages are both compared,
 * so the capture has to exist before the first load. The last test puts a FIFO at the path
 * instead.
 */
#include "data/system/BoardEeprom.h"
#include "data/system/PhytecSerialNumberLoader.h"
#include "support/LogCapture.h"
#include "support/TempDatabase.h"
#include "support/WatchedFifo.h"

#include <QFile>
#include <QTest>

using namespace Data::System;
using Data::Enum::SystemVariant;
using TestSupport::LogCapture;

namespace {

const QString category = QStringLiteral("tavo.data.system");

// Writes the file, or leaves it missing when content is null.
QString eepromFile(const TestSupport::TempDatabase &dir, const QByteArray &content)
{
    const QString path = dir.path(QStringLiteral("eeprom"));
    // A null QByteArray() means no file, while QByteArray("") is empty but not null and creates a
    // file of 0 bytes. The rows "missing file" and "empty file" depend on this difference.
    if (content.isNull())
        return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the EEPROM fixture");
    return path;
}

// A board EEPROM: zeros up to byte 2052, then the given words' bytes.
QByteArray board(const QByteArray &fromSerialNumber)
{
    // The serial number's five words take bytes 2052 to 2061 and the variant word bytes 2062 and
    // 2063, so a full fixture has 2064 bytes.
    return QByteArray(2052, '\0') + fromSerialNumber;
}

// Fills one module field to 16 bytes, so "AB" gets 14 zeros. A longer text would shift the fields
// behind it; one of exactly 16 bytes gets no zero.
QByteArray field(const QByteArray &text)
{
    return text + QByteArray(16 - text.size(), '\0');
}

QStringList texts(const LogCapture &log, QtMsgType type)
{
    QStringList result;
    for (const auto &message : log.messages(type, category))
        result << message.text;
    return result;
}

} // namespace

class TestEeprom : public QObject
{
    Q_OBJECT

private slots:
    void boardEeprom_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("serialNumber"); // null: none
        QTest::addColumn<int>("deviceTypeId"); // -1: none
        QTest::addColumn<int>("variant"); // -1: none
        QTest::addColumn<bool>("variantWarning");

        // Words are little-endian: 0100 is type 1, E807 is 0x07E8 = 2024, 0C00 is week 12, 3930 is
        // 0x3039 = 12345 and 0200 is revision 2. The text puts the revision second, hence
        // 01-02-2024-12-12345.
        const QByteArray example = QByteArray::fromHex("0100E8070C0039300200");
        QTest::newRow("example, erased variant")
            << board(example + "\xFF\xFF") << "01-02-2024-12-12345" << 1 << int(SystemVariant::DrunLegacy) << false;
        QTest::newRow("variant 7") << board(example + QByteArray::fromHex("0700")) << "01-02-2024-12-12345" << 1
                                   << int(SystemVariant::TrimbFDrive1) << false;
        QTest::newRow("variant 8 is none")
            << board(example + QByteArray::fromHex("0800")) << "01-02-2024-12-12345" << 1 << -1 << true;
        QTest::newRow("variant 0 is none")
            << board(example + QByteArray(2, '\0')) << "01-02-2024-12-12345" << 1 << -1 << true;
        // The bytes 00 01 make 256. Read in the wrong order they would give 1, which is a valid
        // variant, so this row catches swapped bytes.
        QTest::newRow("variant 256, high byte")
            << board(example + QByteArray::fromHex("0001")) << "01-02-2024-12-12345" << 1 << -1 << true;
        // Type 2, year 21, week 7, serial 123, revision 3: filled to two and five digits.
        QTest::newRow("short numbers filled")
            << board(QByteArray::fromHex("0200150007007B000300") + QByteArray::fromHex("0100")) << "02-03-21-07-00123"
            << 2 << int(SystemVariant::PellXx1) << false;
        // Serial FFFF must come out as 65535, neither negative nor taken as erased. Type 3 still
        // appears in the text, but deviceTypeId() has no value for it.
        QTest::newRow("unknown device type, large serial")
            << board(QByteArray::fromHex("0300E8073500FFFF0C00") + QByteArray::fromHex("0400")) << "03-12-2024-53-65535"
            << -1 << int(SystemVariant::PellEc2) << false;
        // The serial number is complete at 2052 + 10 = 2062 bytes and loads without a variant word
        // behind it. The absent word gives no variant, but no warning either.
        QTest::newRow("exactly 2062 bytes") << board(example) << "01-02-2024-12-12345" << 1 << -1 << false;
        // Half a word counts as none: the single byte 01 must not be read as variant 1.
        QTest::newRow("2063 bytes") << board(example + "\x01") << "01-02-2024-12-12345" << 1 << -1 << false;
        // One byte less cuts the revision in half, and the whole serial number is lost, again
        // without a message.
        QTest::newRow("2061 bytes") << board(example.left(9)) << QString() << -1 << -1 << false;
        QTest::newRow("empty file") << QByteArray("") << QString() << -1 << -1 << false;
        QTest::newRow("missing file") << QByteArray() << QString() << -1 << -1 << false;
    }

    void boardEeprom()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, serialNumber);
        QFETCH(int, deviceTypeId);
        QFETCH(int, variant);
        QFETCH(bool, variantWarning);

        TestSupport::TempDatabase dir;
        const QString path = eepromFile(dir, content);
        LogCapture log;

        const auto loaded = loadDeviceSerialNumber(path);
        QCOMPARE(bool(loaded), !serialNumber.isNull());
        if (loaded) {
            QCOMPARE(loaded->toString(), serialNumber);
            QCOMPARE(loaded->deviceTypeId(), deviceTypeId < 0 ? std::nullopt : std::optional<int>(deviceTypeId));
        }

        const auto loadedVariant = loadSystemVariant(path);
        QCOMPARE(loadedVariant ? int(*loadedVariant) : -1, variant);

        // The expected messages follow the order of the two loads above: serial number first, then
        // variant.
        QStringList infos;
        if (loaded)
            infos << QStringLiteral("device serial number is: \"%1\"").arg(serialNumber);
        if (loadedVariant) {
            infos << QStringLiteral("system variant is: %1")
                         .arg(QMetaEnum::fromType<SystemVariant::Id>().valueToKey(variant));
        }
        QCOMPARE(texts(log, QtInfoMsg), infos);
        QCOMPARE(texts(log, QtWarningMsg),
            variantWarning ? QStringList { QStringLiteral("could not load system variant from \"%1\"").arg(path) }
                           : QStringList());
        // Counts messages of every type and category, so an extra debug line or a warning logged
        // elsewhere also fails the row.
        QCOMPARE(log.messages().size(), infos.size() + (variantWarning ? 1 : 0));
    }

    void boardFieldsInTheirOrder()
    {
        // The EEPROM holds type, year, week, serial, revision; the getters must not mix them.
        TestSupport::TempDatabase dir;
        // The five values all differ, so two swapped getters cannot go unnoticed.
        const auto loaded = loadDeviceSerialNumber(eepromFile(dir, board(QByteArray::fromHex("0100E8070C0039300200"))));
        QVERIFY(loaded);
        QCOMPARE(loaded->deviceType(), 1);
        QCOMPARE(loaded->year(), 2024);
        QCOMPARE(loaded->week(), 12);
        QCOMPARE(loaded->serial(), 12345);
        QCOMPARE(loaded->hardwareRevision(), 2);
    }

    void moduleEeprom_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("parts"); // empty list: no serial number
        QTest::addColumn<QString>("text");

        // A module file is three fields of 16 bytes, 48 in all. Erased bytes give three empty
        // parts, which still count as a loaded number, and the text keeps both dashes.
        QTest::newRow("erased") << QByteArray(48, '\xFF') << QStringList { "", "", "" } << "--";
        QTest::newRow("two letters, then zeros")
            << field("AB") + QByteArray(32, '\0') << QStringList { "AB", "", "" } << "AB--";
        QTest::newRow("three fields") << field("PCM-058") + field("1234567") + field("2024.05")
                                      << QStringList { "PCM-058", "1234567", "2024.05" } << "PCM-058-1234567-2024.05";
        // The first field is text to its last byte, so reading has to stop at 16 bytes; searching
        // on for a zero would take in the x of the next field.
        QTest::newRow("full field without zero")
            << QByteArray("0123456789ABCDEF") + field("x") + field("") << QStringList { "0123456789ABCDEF", "x", "" }
            << "0123456789ABCDEF-x-";
        // Control bytes, 7F and 85 among them, each become a question mark. The literal is split
        // after \x85 because a hex escape takes in every hex digit that follows, and C is one.
        QTest::newRow("tab and control bytes") << field("A\tB")
                + field("\x85"
                        "C\x7F")
                + field("\x01") << QStringList { "A?B", "?C?", "?" }
                                               << "A?B-?C?-?";
        // An FF with text behind it is kept as a letter, but a field with nothing except FF before
        // its zeros is empty, as the third part shows.
        QTest::newRow("Latin-1 letters kept") << field("\xE9t\xE9")
                + field("\xFF"
                        "A")
                + field("\xFF\xFF")
                                              << QStringList { QString::fromLatin1("\xE9t\xE9"),
                                                     QString::fromLatin1("\xFF"
                                                                         "A"),
                                                     "" }
                                              << QString::fromLatin1("\xE9t\xE9-\xFF"
                                                                     "A-");
        // The length 5 is given because the constructor would otherwise stop at the inner zero and
        // CD would never reach the file.
        QTest::newRow("text after the zero dropped")
            << field(QByteArray("AB\0CD", 5)) + field("") + field("") << QStringList { "AB", "", "" } << "AB--";
        QTest::newRow("longer file") << field("A") + field("B") + field("C") + QByteArray(100, 'Z')
                                     << QStringList { "A", "B", "C" } << "A-B-C";
        // One byte below 48 loses the whole number, although the first two fields are complete.
        QTest::newRow("47 bytes") << QByteArray(47, 'A') << QStringList() << QString();
        QTest::newRow("empty file") << QByteArray("") << QStringList() << QString();
        QTest::newRow("missing file") << QByteArray() << QStringList() << QString();
    }

    void moduleEeprom()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, parts);
        QFETCH(QString, text);

        TestSupport::TempDatabase dir;
        const QString path = eepromFile(dir, content);
        LogCapture log;

        const auto loaded = PhytecSerialNumberLoader(path).load();
        QCOMPARE(bool(loaded), !parts.isEmpty());
        if (loaded) {
            // The extra parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            QCOMPARE((QStringList { loaded->firstPart(), loaded->secondPart(), loaded->thirdPart() }), parts);
            QCOMPARE(loaded->toString(), text);
            QCOMPARE(texts(log, QtInfoMsg),
                QStringList { QStringLiteral("Phytec serial number is: \"%1\"").arg(text) });
            QVERIFY(texts(log, QtWarningMsg).isEmpty());
        } else {
            // Unlike the board's loaders, this one also warns when the file is short, empty or
            // missing.
            const QString warning = QStringLiteral("could not load Phytec serial number from \"%1\"").arg(path);
            QCOMPARE(texts(log, QtWarningMsg), QStringList { warning });
            QVERIFY(texts(log, QtInfoMsg).isEmpty());
        }
    }

    void eepromThatIsNoFile_data()
    {
        QTest::addColumn<bool>("board"); // the board's EEPROM, or the module's

        QTest::newRow("board") << true;
        QTest::newRow("module") << false;
    }

    // A FIFO where an EEPROM's file belongs is never opened (its open would wait for a writer): the
    // unit has no identity from it, and one warning says what stands there, once for both words of
    // the board.
    void eepromThatIsNoFile()
    {
        QFETCH(bool, board);
        TestSupport::TempDatabase dir;
        const QString path = dir.path(QStringLiteral("eeprom"));
        TestSupport::WatchedFifo fifo(path);
        QVERIFY(fifo.isValid());
        LogCapture log;

        if (board) {
            QVERIFY(!loadDeviceSerialNumber(path));
            QVERIFY(!loadSystemVariant(path));
        } else {
            QVERIFY(!PhytecSerialNumberLoader(path).load());
        }
        QVERIFY(!fifo.wasOpened());
        // Filtering by this sentence leaves other warnings out of the count.
        QCOMPARE(texts(log, QtWarningMsg)
                     .filter(QStringLiteral("EEPROM file %1 is a FIFO - it is not read").arg(path))
                     .size(),
            1);
    }
};

QTEST_GUILESS_MAIN(TestEeprom)
#include "tst_eeprom.moc"
