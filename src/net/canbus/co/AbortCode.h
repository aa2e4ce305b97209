#pragma once

#include <QtGlobal>

namespace Net::Canbus::Co {

// SDO abort codes of CiA 301 that this layer sends or answers.
enum AbortCode : quint32 {
    AbortNone = 0,
    AbortToggle = 0x05030000,
    AbortTimeout = 0x05040000,
    AbortCommand = 0x05040001,
    AbortNoMemory = 0x05040005,
    AbortNoAccess = 0x06010000,
    AbortNoRead = 0x06010001,
    AbortNoWrite = 0x06010002,
    AbortNoObject = 0x06020000,
    AbortNotMappable = 0x06040041,
    AbortPdoLength = 0x06040042,
    AbortTypeLength = 0x06070010,
    AbortTypeLengthHigh = 0x06070012,
    AbortTypeLengthLow = 0x06070013,
    AbortNoSubIndex = 0x06090011,
    AbortGeneral = 0x08000000,
};

} // namespace Net::Canbus::Co
