#include "net/modbus/ModbusReplyErrorText.h"

#include <QMetaEnum>
#include <QModbusReply>

namespace Net::Modbus {

QString replyErrorText(const QModbusReply &reply)
{
    const QString text = QStringLiteral("response error: ") + reply.errorString();
    if (reply.error() == QModbusDevice::ProtocolError) {
        const QModbusResponse response = reply.rawResult();
        const int exceptionCode = response.isException() ? int(response.exceptionCode()) : 255;
        return text + QStringLiteral(", Modbus exception code: ") + QString::number(exceptionCode);
    }
    return text + QStringLiteral(", error code: ")
        + QLatin1String(QMetaEnum::fromType<QModbusDevice::Error>().valueToKey(reply.error()));
}

} // namespace Net::Modbus
