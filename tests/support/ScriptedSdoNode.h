#pragma once

#include <QByteArray>
#include <QCanBusFrame>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <map>

class QCanBusDevice;

namespace TestSupport {

// CANopen slaves on the in-memory bus as far as their SDO servers go: expedited and segmented
// downloads and uploads, answered by the test's handlers. While held, requests wait until
// release(), so that a client of the master stays busy. Frames are written by hand, byte by byte,
// as CiA 301 lays them out.
class ScriptedSdoNode : public QObject
{
public:
    struct Reply
    {
        quint32 abortCode = 0;
        QByteArray data;
    };
    using DownloadHandler = std::function<quint32(quint8 node, quint16 index, quint8 subIndex, const QByteArray &data)>;
    using UploadHandler = std::function<Reply(quint8 node, quint16 index, quint8 subIndex)>;

    explicit ScriptedSdoNode(QCanBusDevice *device);

    void addNode(quint8 node) { m_nodes.insert(node); }
    void removeNode(quint8 node) { m_nodes.remove(node); }
    void send(const QCanBusFrame &frame);

    // Answers nothing until release(), which answers the held requests in order.
    void hold() { m_holding = true; }
    void release();

    DownloadHandler onDownload;
    UploadHandler onUpload;
    // Finished transfers: "dn 2 2000:6 11 03 00 10 00 02", "up 2 2000:6" (node in hex).
    QStringList transfers;

private:
    struct Transfer
    {
        bool download = false;
        quint16 index = 0;
        quint8 subIndex = 0;
        bool toggle = false;
        QByteArray data;
        int offset = 0;
    };

    void onFrames();
    void handle(quint8 node, const QCanBusFrame &frame);
    void answer(quint8 node, const QByteArray &bytes);
    void abort(quint8 node, quint16 index, quint8 subIndex, quint32 code);
    void finishDownload(quint8 node, Transfer &transfer, const QByteArray &segmentResponse);

    QCanBusDevice *m_device;
    QSet<quint8> m_nodes;
    std::map<quint8, Transfer> m_transfers;
    bool m_holding = false;
    QList<QCanBusFrame> m_held;
};

} // namespace TestSupport
