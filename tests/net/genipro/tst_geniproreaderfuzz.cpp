#include "net/genipro/AcknowledgeCodeError.h"
#include "net/genipro/GeniProApduReader.h"
#include "net/genipro/GeniProApduReaderError.h"

#include <QTest>

#include <optional>
#include <random>

using Net::GeniPro::AcknowledgeCodeError;
using Net::GeniPro::GeniProApduReader;
using Net::GeniPro::GeniProApduReaderError;

namespace {

constexpr int listCount = 5000;
// Beyond the 253 APDU bytes a reply can carry, to reach the reader's own limits.
constexpr int maxListSize = 300;
constexpr quint8 classes[] = { 4, 7, 11, 14, 15 };

enum class Outcome { Values, ReaderError, AcknowledgeError, NoApduOpen };

// What the driver expects of one APDU: its class and how many values it reads from it.
struct Expected
{
    quint8 apduClass;
    int values;
};

int widthOf(quint8 apduClass)
{
    return apduClass == 4 ? 1 : apduClass == 11 ? 2 : apduClass == 7 ? 0 : 4;
}

class Fuzzer
{
public:
    explicit Fuzzer(quint32 seed)
        : m_random(seed)
    {
    }

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }

    QVector<Expected> expectedApdus()
    {
        QVector<Expected> expected(1 + below(4));
        for (Expected &apdu : expected)
            apdu = { classes[below(5)], 1 + below(4) };
        return expected;
    }

    // The reply the driver expects, then damaged in one of several ways, or plain noise.
    QVector<quint8> replyFor(const QVector<Expected> &expected)
    {
        if (below(8) == 0)
            return noise();
        QVector<quint8> list;
        if (below(8) == 0)
            list << quint8(0x80 | below(128));
        for (const Expected &apdu : expected) {
            const int dataSize = apdu.apduClass == 7 ? below(64) : apdu.values * widthOf(apdu.apduClass);
            const quint8 acknowledge = below(10) == 0 ? quint8(1 + below(3)) : 0;
            list << apdu.apduClass << quint8((acknowledge << 6) | (dataSize & 0x3F));
            for (int i = 0; i < dataSize; ++i)
                list << quint8(below(256));
        }
        for (int damage = below(4); damage > 0 && !list.isEmpty(); --damage)
            list[below(list.size())] = quint8(below(256));
        if (below(8) == 0)
            list.resize(below(list.size() + 1));
        return list;
    }

    // Reads the way the pump driver reads a reply: for each APDU of its request the class, then
    // one read per value, now and then one that does not suit the class, until the first exception.
    Outcome read(const QVector<quint8> &list, const QVector<Expected> &expected)
    {
        GeniProApduReader reader(list);
        try {
            if (below(50) == 0)
                reader.readUInt8();
            for (const Expected &apdu : expected) {
                reader.nextApdu(apdu.apduClass);
                for (int value = 0; value < apdu.values; ++value)
                    readOne(reader, below(10) == 0 ? classes[below(5)] : apdu.apduClass);
            }
        } catch (const GeniProApduReaderError &error) {
            if (error.errorCode() < 0 || error.errorCode() > 4)
                QTest::qFail("reader error code out of range", __FILE__, __LINE__);
            return Outcome::ReaderError;
        } catch (const AcknowledgeCodeError &error) {
            if (error.acknowledgeCode() < 1 || error.acknowledgeCode() > 3)
                QTest::qFail("acknowledge code out of range", __FILE__, __LINE__);
            return Outcome::AcknowledgeError;
        } catch (const std::bad_optional_access &) {
            return Outcome::NoApduOpen;
        }
        return Outcome::Values;
    }

private:
    QVector<quint8> noise()
    {
        QVector<quint8> list(below(maxListSize + 1));
        for (quint8 &byte : list)
            byte = quint8(below(256));
        return list;
    }

    void readOne(GeniProApduReader &reader, quint8 asClass)
    {
        switch (asClass) {
        case 4:
            reader.readUInt8();
            break;
        case 11:
            below(2) == 0 ? reader.readUInt16() : reader.readUInt16Pair();
            break;
        case 7:
            reader.readString();
            break;
        default:
            reader.readUInt32();
            break;
        }
    }

    std::mt19937 m_random;
};

} // namespace

// Built with AddressSanitizer: every read of the reader stays inside its list, whatever the list.
class TestGeniProReaderFuzz : public QObject
{
    Q_OBJECT

private slots:
    void everyListEndsInValuesOrADocumentedException()
    {
        Fuzzer fuzzer(20261217);
        int outcomes[4] = {};
        for (int i = 0; i < listCount; ++i) {
            const QVector<Expected> expected = fuzzer.expectedApdus();
            const QVector<quint8> list = fuzzer.replyFor(expected);
            // Any other exception escapes and fails the test.
            ++outcomes[int(fuzzer.read(list, expected))];
        }
        // Each ending was reached, so the lists went deep enough.
        for (const int count : outcomes)
            QVERIFY(count > 0);
    }
};

QTEST_GUILESS_MAIN(TestGeniProReaderFuzz)
#include "tst_geniproreaderfuzz.moc"
