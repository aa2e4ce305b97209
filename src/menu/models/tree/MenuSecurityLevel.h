#pragma once

#include <QObject>

namespace Menu::Models {

// The security levels of a menu entry as the user interface names them; nothing takes it yet.
class MenuSecurityLevel
{
    Q_GADGET

public:
    enum class Levels {
        none = 0,
        service = 1,
    };
    Q_ENUM(Levels)
};

} // namespace Menu::Models
