#pragma once

#include <QObject>

namespace Menu::Models {

// The kinds of entry of the system messages: QML compares the "typeId" role with them.
class SystemMessageType
{
    Q_GADGET

public:
    enum Id {
        AlarmMessage = 0,
        WarningMessage = 1,
        // The closing page after the messages.
        FinalMessage = 2,
    };
    Q_ENUM(Id)
};

} // namespace Menu::Models
