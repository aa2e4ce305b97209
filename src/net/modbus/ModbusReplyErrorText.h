#pragma once

#include <QString>

class QModbusReply;

namespace Net::Modbus {

// How a device driver logs a failed reply: "response error: <text>, Modbus exception code: <n>"
// for a protocol error (255 when the response is no exception response), otherwise
// "response error: <text>, error code: <QModbusDevice::Error name>".
QString replyErrorText(const QModbusReply &reply);

} // namespace Net::Modbus
