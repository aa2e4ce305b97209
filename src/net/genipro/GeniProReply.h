#pragma once

#include "net/genipro/GeniProTelegram.h"

#include <QObject>

namespace Net::GeniPro {

// The answer to one request, handed out by the client before the exchange starts and completed
// when it ends. Its owner is whoever asked; the client notices when the owner deletes it.
class GeniProReply : public QObject, public GeniProTelegram
{
    Q_OBJECT

public:
    enum Error {
        NoError = 0,
        // A Modbus request of the exchange failed on every attempt.
        ModbusError = 1,
        // The interface module announced a reply length outside 2 to 255.
        ReplyInvalid = 2,
        ReplyTimeout = 3,
        // The reply registers did not hold a consistent telegram.
        TunnelError = 4,
    };
    Q_ENUM(Error)

    GeniProReply(quint8 destinationAddress, quint8 sourceAddress, QObject *parent = nullptr);
    ~GeniProReply() override;

    bool isFinished() const { return m_finished; }
    // Emits finished when the flag turns true; never a second time.
    void setFinished(bool done);
    Error error() const { return m_error; }
    // Set before the flag, so a slot on finished reads the final code.
    void setError(Error error) { m_error = error; }

signals:
    void finished();

private:
    bool m_finished = false;
    Error m_error = NoError;
};

} // namespace Net::GeniPro
