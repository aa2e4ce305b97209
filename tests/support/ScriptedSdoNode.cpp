/*
 * Answers SDO requests on a CAN device in place of the nodes added to it. Frames come in through
 * onFrames(), which filters them and either queues them while held or passes them to handle().
 * That decodes the command byte, asks the test's handlers for data or an abort code, and writes
 * the response. A transfer of more than one frame keeps its state in m_transfers, one entry per
 * node, until its last segment or an abort from either side.
 */
#include "support/ScriptedSdoNode.h"

#include <QCanBusDevice>
#include <QtEndian>

namespace TestSupport {

namespace {

QByteArray header(quint8 command, quint16 index, quint8 subIndex)
{
    // Index and data are little-endian: index 2000 (hex) with subindex 6 gives the bytes 00 20 06
    // after the command. The last four bytes stay zero for the caller to fill.
    QByteArray bytes(8, '\0');
    bytes[0] = static_cast<char>(command);
    bytes[1] = static_cast<char>(index & 0xFF);
    bytes[2] = static_cast<char>(index >> 8);
    bytes[3] = static_cast<char>(subIndex);
    return bytes;
}

QString describe(bool download, quint8 node, quint16 index, quint8 subIndex, const QByteArray &data)
{
    QString text = QStringLiteral("%1 %2 %3:%4")
                       .arg(download ? QStringLiteral("dn") : QStringLiteral("up"))
                       .arg(node, 0, 16)
                       .arg(index, 0, 16)
                       .arg(subIndex, 0, 16);
    if (download)
        text += QLatin1Char(' ') + QString::fromLatin1(data.toHex(' '));
    return text;
}

} // namespace

ScriptedSdoNode::ScriptedSdoNode(QCanBusDevice *device)
    : m_device(device)
{
    connect(device, &QCanBusDevice::framesReceived, this, &ScriptedSdoNode::onFrames);
}

void ScriptedSdoNode::send(const QCanBusFrame &frame)
{
    m_device->writeFrame(frame);
}

void ScriptedSdoNode::release()
{
    m_holding = false;
    // The queue is copied and emptied before the replay, so a handler that calls hold() again
    // starts a fresh queue while the loop runs over its own copy. The frames were filtered on
    // arrival, so a node removed since then still answers them.
    const QList<QCanBusFrame> held = m_held;
    m_held.clear();
    for (const QCanBusFrame &frame : held)
        handle(static_cast<quint8>(frame.frameId() - 0x600), frame);
}

void ScriptedSdoNode::onFrames()
{
    // One signal may stand for several frames, so the device is read until it is empty.
    while (m_device->framesAvailable()) {
        const QCanBusFrame frame = m_device->readFrame();
        const quint32 id = frame.frameId();
        // A client's requests to node n come on 0x600 + n, and answers go out on 0x580 + n. Frames
        // for nodes not added here are passed over without an answer.
        if (id < 0x601 || id > 0x67F || !m_nodes.contains(static_cast<quint8>(id - 0x600))
            || frame.payload().size() != 8)
            continue;
        if (m_holding)
            m_held << frame;
        else
            handle(static_cast<quint8>(id - 0x600), frame);
    }
}

void ScriptedSdoNode::answer(quint8 node, const QByteArray &bytes)
{
    send(QCanBusFrame(0x580 + node, bytes));
}

void ScriptedSdoNode::abort(quint8 node, quint16 index, quint8 subIndex, quint32 code)
{
    QByteArray bytes = header(0x80, index, subIndex);
    // The code follows in bytes 4 to 7, low byte first: 0x06020000 goes out as 00 00 02 06.
    qToLittleEndian(code, bytes.data() + 4);
    answer(node, bytes);
    m_transfers.erase(node);
}

// Ends both kinds of download. For a segmented one, transfer refers into m_transfers, so it must
// not be used once abort() or the erase below has removed the entry.
void ScriptedSdoNode::finishDownload(quint8 node, Transfer &transfer, const QByteArray &segmentResponse)
{
    // Logged before the handler decides, so a download it refuses is listed as well. Without a
    // handler each download is accepted.
    transfers << describe(true, node, transfer.index, transfer.subIndex, transfer.data);
    const quint32 code = onDownload ? onDownload(node, transfer.index, transfer.subIndex, transfer.data) : 0;
    if (code != 0) {
        abort(node, transfer.index, transfer.subIndex, code);
        return;
    }
    answer(node, segmentResponse);
    m_transfers.erase(node);
}

void ScriptedSdoNode::handle(quint8 node, const QCanBusFrame &frame)
{
    const QByteArray in = frame.payload();
    const auto byte0 = static_cast<quint8>(in[0]);
    const quint16 index = static_cast<quint8>(in[1]) | static_cast<quint8>(in[2]) << 8;
    const auto subIndex = static_cast<quint8>(in[3]);
    // The top three bits of the first byte are the client's command.
    switch (byte0 >> 5) {
    case 1: { // initiate download
        Transfer transfer { true, index, subIndex, false, {}, 0 };
        if (byte0 & 0x02) {
            // The two bits above the flags count the unused bytes: command 0x2B has 2 of them, so
            // 2 bytes of data. Without the size flag all 4 are taken.
            const int size = (byte0 & 0x01) ? 4 - ((byte0 >> 2) & 0x03) : 4;
            transfer.data = in.mid(4, size);
            finishDownload(node, transfer, header(0x60, index, subIndex));
            return;
        }
        // Replaces whatever transfer the node had open; the data follows in segments.
        m_transfers[node] = transfer;
        answer(node, header(0x60, index, subIndex));
        return;
    }
    case 0: { // download segment
        auto it = m_transfers.find(node);
        if (it == m_transfers.end() || !it->second.download)
            return;
        Transfer &transfer = it->second;
        // Bits 1 to 3 count the unused bytes of seven: 0x09 leaves 4 unused, so 3 are taken, and
        // its lowest bit marks the last segment. The response repeats the client's toggle bit.
        const int size = 7 - ((byte0 >> 1) & 0x07);
        transfer.data.append(in.mid(1, size));
        QByteArray response(8, '\0');
        response[0] = static_cast<char>(0x20 | (byte0 & 0x10));
        if (byte0 & 0x01)
            finishDownload(node, transfer, response);
        else
            answer(node, response);
        return;
    }
    case 2: { // initiate upload
        // Logged when it is asked for, so an upload that is then aborted is listed too.
        transfers << describe(false, node, index, subIndex, {});
        const Reply reply = onUpload ? onUpload(node, index, subIndex) : Reply { 0x06020000, {} };
        if (reply.abortCode != 0) {
            abort(node, index, subIndex, reply.abortCode);
            return;
        }
        if (!reply.data.isEmpty() && reply.data.size() <= 4) {
            // Up to four bytes fit into the response itself: 2 bytes give command 0x4B. An empty
            // value takes the segmented way below, since the two bits for unused bytes cannot say
            // 4.
            QByteArray bytes = header(static_cast<quint8>(0x43 | ((4 - reply.data.size()) << 2)), index, subIndex);
            bytes.replace(4, reply.data.size(), reply.data);
            answer(node, bytes);
            return;
        }
        QByteArray bytes = header(0x41, index, subIndex);
        qToLittleEndian(static_cast<quint32>(reply.data.size()), bytes.data() + 4);
        m_transfers[node] = Transfer { false, index, subIndex, false, reply.data, 0 };
        answer(node, bytes);
        return;
    }
    case 3: { // upload segment
        auto it = m_transfers.find(node);
        if (it == m_transfers.end() || it->second.download)
            return;
        Transfer &transfer = it->second;
        // Ten bytes go out as 7 and 3: the second response has 4 unused bytes and the last flag,
        // which with the toggle bit set makes 0x19. An empty value gives one segment without data,
        // marked as the last.
        const QByteArray chunk = transfer.data.mid(transfer.offset, 7);
        transfer.offset += chunk.size();
        const bool last = transfer.offset >= transfer.data.size();
        QByteArray bytes(8, '\0');
        bytes[0] = static_cast<char>((byte0 & 0x10) | ((7 - chunk.size()) << 1) | (last ? 1 : 0));
        bytes.replace(1, chunk.size(), chunk);
        answer(node, bytes);
        if (last)
            m_transfers.erase(node);
        return;
    }
    case 4: // abort by the client
        m_transfers.erase(node);
        return;
    default:
        return;
    }
}

} // namespace TestSupport
