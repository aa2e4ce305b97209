#pragma once

#include "net/genipro/GeniProApduWriter.h"
#include "support/SimulatedCimModule.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

// The twin-pump mode request of the MAGNA3 driver (4: 241; 11: 123, 124, 143, 144; 15: 106) and
// the pump's answer, scripted into a simulated interface module.
namespace TpModeExchange {

inline QVector<quint8> request()
{
    Net::GeniPro::GeniProApduWriter writer;
    writer.beginApdu(4, 0);
    writer.appendByte(241);
    const quint8 speeds[] = { 123, 124, 143, 144 };
    writer.beginApdu(11, 0);
    writer.appendBytes(speeds, 4);
    writer.beginApdu(15, 0);
    writer.appendByte(106);
    return writer.data();
}

inline void scriptItems(TestSupport::SimulatedCimModule &module)
{
    module.setItem(4, 241, QByteArray::fromHex("02"));
    module.setItem(11, 123, QByteArray::fromHex("0001"));
    module.setItem(11, 124, QByteArray::fromHex("0002"));
    module.setItem(11, 143, QByteArray::fromHex("05dc"));
    module.setItem(11, 144, QByteArray::fromHex("0000"));
    module.setItem(15, 106, QByteArray::fromHex("0000012c"));
}

// The reply's APDUs as the scripted module answers them.
inline QVector<quint8> replyApdus()
{
    QVector<quint8> bytes;
    for (const char byte : QByteArray::fromHex("040102"
                                               "0b080001000205dc0000"
                                               "0f040000012c"))
        bytes.append(quint8(byte));
    return bytes;
}

// One exchange as the module sees it: sequence number read, telegram written (length 14), the
// next sequence number submitted, one poll, the reply read (length 21).
inline QStringList steps(int sequenceNumber)
{
    return { QStringLiteral("03 1000x1"), QStringLiteral("10 1001x15"),
        QStringLiteral("06 1000=%1").arg(sequenceNumber), QStringLiteral("04 1069x2"), QStringLiteral("04 1069x23") };
}

inline QStringList stepsOf(const QList<TestSupport::SimulatedCimModule::Pdu> &pdus)
{
    QStringList result;
    for (const auto &pdu : pdus)
        result << pdu.toString();
    return result;
}

} // namespace TpModeExchange
