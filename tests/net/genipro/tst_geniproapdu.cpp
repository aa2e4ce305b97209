/*
 * Checks how GENIpro APDUs are written and read, along with the request length, the error types
 * and the reply object, with no serial line involved. The writer rows turn a class and its item
 * ids into bytes. The reader rows run a short script of steps over one byte list, and each value
 * or exception becomes a word, so a whole sequence is compared as one string. The reader keeps its
 * position and its open APDU between steps, so the order of the steps is part of each case, and a
 * row can show what still works after an error.
 */
#include "net/genipro/AcknowledgeCodeError.h"
#include "net/genipro/GeniProApduReader.h"
#include "net/genipro/GeniProApduReaderError.h"
#include "net/genipro/GeniProApduWriter.h"
#include "net/genipro/GeniProReply.h"
#include "net/genipro/GeniProRequest.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <stdexcept>

using Net::GeniPro::AcknowledgeCodeError;
using Net::GeniPro::GeniProApduReader;
using Net::GeniPro::GeniProApduReaderError;
using Net::GeniPro::GeniProApduWriter;
using Net::GeniPro::GeniProReply;
using Net::GeniPro::GeniProRequest;

namespace {

// Each byte is cast to quint8 because char may be signed: f1 has to become 241, not -15.
QVector<quint8> bytesOf(const QByteArray &hex)
{
    QVector<quint8> bytes;
    for (const char byte : QByteArray::fromHex(hex))
        bytes.append(quint8(byte));
    return bytes;
}

// One step of reading a reply: "next<class>", "u8", "u16", "pair", "u32" or "str". Its outcome is
// the value read, nothing for an opened APDU, "E<code>" for a reader error, "A<code>" for an APDU
// the pump did not accept and "none" for a read with no APDU open.
QString runStep(GeniProApduReader &reader, const QString &step)
{
    try {
        // The class follows the four letters, so "next11" opens class 11. An opened APDU returns
        // an empty string, which the caller leaves out of the outcomes.
        if (step.startsWith(QLatin1String("next"))) {
            reader.nextApdu(quint8(step.mid(4).toUInt()));
            return {};
        }
        if (step == QLatin1String("u8"))
            return QString::number(reader.readUInt8());
        if (step == QLatin1String("u16"))
            return QString::number(reader.readUInt16());
        if (step == QLatin1String("pair"))
            return QString::number(reader.readUInt16Pair());
        if (step == QLatin1String("u32"))
            return QString::number(reader.readUInt32());
        // The quotes make an empty text visible as a word of its own; without them it would look
        // like an opened APDU and be dropped.
        if (step == QLatin1String("str"))
            return QLatin1Char('"') + reader.readString() + QLatin1Char('"');
    } catch (const GeniProApduReaderError &error) {
        return QStringLiteral("E%1").arg(error.errorCode());
    } catch (const AcknowledgeCodeError &error) {
        return QStringLiteral("A%1").arg(error.acknowledgeCode());
    } catch (const std::bad_optional_access &) {
        // A read with no APDU open surfaces as the standard library's exception for an empty
        // optional, not as one of the reader's own errors.
        return QStringLiteral("none");
    }
    // A misspelt step returns text that matches none of the expected outcomes, so the row fails
    // instead of skipping the step.
    return QStringLiteral("unknown step ") + step;
}

} // namespace

class TestGeniProApdu : public QObject
{
    Q_OBJECT

private slots:
    // Each APDU is a class followed by its item ids.
    void writer_data()
    {
        QTest::addColumn<QList<QByteArray>>("apdus");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("expected");

        // The header is two bytes, the class and then the length: class 4 with the one id f1 gives
        // 04 01 f1.
        QTest::newRow("class 4, item 241")
            << QList<QByteArray> { QByteArray::fromHex("04f1") } << 0 << QByteArray("0401f1");
        QTest::newRow("then class 11 with four ids") << QList<QByteArray> { QByteArray::fromHex("04f1"),
            QByteArray::fromHex("0b7b7c8f90") } << 0 << QByteArray("0401f10b047b7c8f90");
        QTest::newRow("class 7 without data")
            << QList<QByteArray> { QByteArray::fromHex("07") } << 0 << QByteArray("0700");
        // The length has six bits, so 64 wraps to 0 and the header reads 04 00, though the 64
        // bytes still follow.
        QTest::newRow("64 data bytes: the length field reads 0")
            << QList<QByteArray> { QByteArray(1, '\x04') + QByteArray(64, '\x22') } << 0
            << QByteArray("0400" + QByteArray(64, '\x22').toHex());
        // e4 masked to five bits is 04. Operation 2 shifted by six is 0x80, and with length 1 the
        // second byte becomes 0x81.
        QTest::newRow("class limited to five bits, operation in bits 6-7")
            << QList<QByteArray> { QByteArray::fromHex("e401") } << 2 << QByteArray("048101");
    }

    void writer()
    {
        QFETCH(QList<QByteArray>, apdus);
        QFETCH(int, operation);
        QFETCH(QByteArray, expected);

        GeniProApduWriter writer;
        for (const QByteArray &apdu : apdus) {
            writer.beginApdu(quint8(apdu.at(0)), quint8(operation));
            // Kept in a local variable so that the pointer passed to appendBytes stays valid
            // during the call. A row with a class alone gives an empty array and size 0.
            const QByteArray ids = apdu.mid(1);
            writer.appendBytes(reinterpret_cast<const quint8 *>(ids.constData()), ids.size());
        }
        QCOMPARE(writer.data(), bytesOf(expected));
    }

    void telegramLengthCountsTheAddresses()
    {
        const GeniProRequest request(255, 5, QVector<quint8>(12, 0x01));
        // 12 data bytes plus one byte each for destination and source make 14; an empty request
        // still counts 2.
        QCOMPARE(request.length(), quint8(14));
        QCOMPARE(GeniProRequest(255, 5, {}).length(), quint8(2));
    }

    void reader_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("outcomes");

        // The class-11 APDU holds three values of two bytes, high byte first: 0001 = 1, 7f10 =
        // 32528, fffe = 65534. The last value, deadbeef, is larger than a signed 32-bit number can
        // hold, so a signed read would show up.
        QTest::newRow("a value of each class") << QByteArray("0401f1"
                                                             "0b0600017f10fffe"
                                                             "0e0412345678"
                                                             "0f04deadbeef")
                                               << "next4 u8 next11 u16 u16 u16 next14 u32 next15 u32"
                                               << "241 1 32528 65534 305419896 3735928559";
        // 0x0001 * 65536 + 0x0002 = 65538.
        QTest::newRow("pair: the first item is the high half") << QByteArray("0b0400010002") << "next11 pair"
                                                               << "65538";
        // Reading text does not use it up: the second read starts again at the beginning and
        // returns the same ABC.
        QTest::newRow("text up to the first zero, twice") << QByteArray("07054142430000") << "next7 str str"
                                                          << "\"ABC\" \"ABC\"";
        QTest::newRow("text without a zero") << QByteArray("07024142") << "next7 str"
                                             << "\"AB\"";
        QTest::newRow("one byte: no APDU") << QByteArray("04") << "next4"
                                           << "E0";
        QTest::newRow("empty list: no APDU") << QByteArray() << "next4"
                                             << "E0";
        // The header promises five bytes and one follows. Code 2 is ApduTruncated, as the
        // exception test below shows.
        QTest::newRow("length beyond the list") << QByteArray("040501") << "next4"
                                                << "E2";
        // After the wrong class no APDU is open, so the read that follows gives "none" and not
        // 241.
        QTest::newRow("class 4 where 11 is expected") << QByteArray("0401f1") << "next11 u8"
                                                      << "E1 none";
        // In 81 the low six bits are the length 1 and the top two bits are the acknowledge code 2.
        // Opening succeeds and the reads throw, yet the length is still used to find the next
        // APDU, whose 0007 gives 7.
        QTest::newRow("not accepted: every read throws, the next APDU opens") << QByteArray("048100"
                                                                                            "0b020007")
                                                                              << "next4 u8 str next11 u16"
                                                                              << "A2 A2 7";
        // Two bytes would be enough for the value, so E3 is about the class. The row with one
        // class-11 byte is the reverse: the class fits and the width does not, hence E4.
        QTest::newRow("u16 on a class-4 APDU") << QByteArray("04020001") << "next4 u16"
                                               << "E3";
        QTest::newRow("text read on class 11") << QByteArray("0b020001") << "next11 str"
                                               << "E3";
        QTest::newRow("one unread class-11 byte") << QByteArray("0b0105") << "next11 u16"
                                                  << "E4";
        // Both conditions are broken here, class 4 and a single byte. E4 wins, which fixes the
        // order of the two tests.
        QTest::newRow("width tested before class") << QByteArray("040101") << "next4 u16"
                                                   << "E4";
        // Four bytes are present, so the class is again the reason. Two class-11 items are joined
        // with readUInt16Pair instead.
        QTest::newRow("u32 on class 11") << QByteArray("0b0400010002") << "next11 u32"
                                         << "E3";
        // The first read takes the only byte and moves the position on, unlike a text read; the
        // second finds nothing left.
        QTest::newRow("read past the data") << QByteArray("040101") << "next4 u8 u8"
                                            << "1 E4";
        QTest::newRow("a read with no APDU open") << QByteArray("0401f1") << "u8"
                                                  << "none";
        QTest::newRow("leading 0x80 skipped once") << QByteArray("80"
                                                                 "0401f1")
                                                   << "next4 u8"
                                                   << "241";
        // The leading 80 is skipped, but 84 in the place of the second class byte is not stripped
        // to 04: it ends the reading with E0.
        QTest::newRow("a later byte with bit 7 set") << QByteArray("80"
                                                                   "0401f1"
                                                                   "840101")
                                                     << "next4 u8 next4"
                                                     << "241 E0";
        QTest::newRow("past the last APDU") << QByteArray("0401f1") << "next4 next4"
                                            << "E0";
    }

    void reader()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, steps);
        QFETCH(QString, outcomes);

        GeniProApduReader reader(bytesOf(data));
        QStringList results;
        // One reader serves the whole script, so a step sees the state that the earlier ones left,
        // errors included.
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            const QString result = runStep(reader, step);
            // The outcomes can have fewer words than the steps: "next4 u8" on 0401f1 yields just
            // "241".
            if (!result.isEmpty())
                results << result;
        }
        QCOMPARE(results.join(QLatin1Char(' ')), outcomes);
    }

    void exceptionsExplainThemselves()
    {
        const AcknowledgeCodeError acknowledge(2);
        QCOMPARE(QByteArray(acknowledge.what()), QByteArray("AcknowledgeCode: 2"));
        const GeniProApduReaderError reader(GeniProApduReaderError::ApduTruncated);
        QCOMPARE(QByteArray(reader.what()), QByteArray("ErrorCode: 2"));
        // The one caller catches both as what they are.
        const std::runtime_error &base = acknowledge;
        // Seen through the common base, the object must still be recognised by its own type;
        // otherwise a handler for the base could not tell a refused APDU from other runtime
        // errors.
        QVERIFY(dynamic_cast<const AcknowledgeCodeError *>(&base));
    }

    void replyFinishesOnce()
    {
        // The destination comes first and the source second; the different values 5 and 255 would
        // reveal a swap.
        GeniProReply reply(5, 255);
        QCOMPARE(reply.destinationAddress(), quint8(5));
        QCOMPARE(reply.sourceAddress(), quint8(255));
        QVERIFY(reply.data().isEmpty());
        QCOMPARE(reply.error(), GeniProReply::NoError);
        QSignalSpy finished(&reply, &GeniProReply::finished);
        // Setting false emits nothing. Of the two calls with true only the first emits, so a
        // listener handles the reply once.
        reply.setFinished(false);
        QCOMPARE(finished.count(), 0);
        reply.setFinished(true);
        reply.setFinished(true);
        QCOMPARE(finished.count(), 1);
        QVERIFY(reply.isFinished());
        // Looks the name up through Qt's meta-object system, which requires the enum to be
        // registered there; an unknown value would give a null key and an empty string.
        QCOMPARE(QString::fromLatin1(QMetaEnum::fromType<GeniProReply::Error>().valueToKey(GeniProReply::TunnelError)),
            QStringLiteral("TunnelError"));
    }
};

QTEST_GUILESS_MAIN(TestGeniProApdu)
#include "tst_geniproapdu.moc"
